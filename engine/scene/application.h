// The application object. The system derives its delegate from it; the engine's fixed
// start-up hook (engine_app_init) creates that delegate. Hosts then call launch().
#pragma once

#include <string>

namespace engine {

struct GLContextAttrs {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class Application {
 public:
  Application();
  virtual ~Application();
  static Application* instance();

  virtual void initGLContextAttrs() {}
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

  static void setGLContextAttrs(const GLContextAttrs& attrs);
  static GLContextAttrs glContextAttrs();

  // Hosts: asks for the surface attributes, then runs the launch callback.
  bool launch();
  // Opens an address with the platform (trace "url").
  void openURL(const std::string& url);
};

}  // namespace engine

// The engine's fixed start-up hook, defined by the system: logs, creates the application
// delegate and keeps it in a process-wide owning pointer (a second call replaces it).
extern "C" void engine_app_init();
