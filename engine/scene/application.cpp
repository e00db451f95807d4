/*
 * Keeps the most recently built application reachable for the whole process, holds the surface
 * attributes outside any instance, and launches by asking for those attributes before running the
 * start-up callback.
 */
#include "engine/scene/application.h"

#include <nlohmann/json.hpp>

#include "engine/base/trace.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {

Application* currentApplication = nullptr;
GLContextAttrs contextAttrs;

}  // namespace

Application::Application() { currentApplication = this; }

Application::~Application() {
  // A newer application may have taken the slot, and destroying the older one must not clear it.
  if (currentApplication == this) currentApplication = nullptr;
}

Application* Application::instance() { return currentApplication; }

void Application::setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs = attrs; }

GLContextAttrs Application::glContextAttrs() { return contextAttrs; }

bool Application::launch() {
  initGLContextAttrs();
  return applicationDidFinishLaunching();
}

void Application::openURL(const std::string& url) {
  trace::emit("url", {{"url", url}});
  platform().openURL(url);
}

}  // namespace engine
