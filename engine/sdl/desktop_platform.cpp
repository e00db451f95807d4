#include "engine/sdl/desktop_platform.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/base/log.h"
#include "engine/sdl/render/font_cache.h"
#include "engine/sdl/web/sdl_web_view.h"
#include "engine/sdl/web/web_address.h"

namespace engine::sdl {

namespace {

// An executable of that name in a folder of $PATH.
bool onPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (dir.empty()) continue;
    const std::string file = dir + "/" + program;
    if (::access(file.c_str(), X_OK) == 0) return true;
  }
  return false;
}

}  // namespace

std::shared_ptr<View> DesktopPlatform::createView(const std::string& title) {
  if (window_) {
    window_->setTitle(title);
  } else {
    window_ = Window::open(title, options_);
  }
  if (!window_) return Platform::createView(title);
  auto view = std::make_shared<View>(title, window_->pixelSize());
  const SDL_Rect area = window_->bookArea(view->designResolutionSize());
  view->setFrameSize(Size(static_cast<float>(area.w), static_cast<float>(area.h)));
  return view;
}

void DesktopPlatform::openURL(const std::string& url) {
  // The more-apps page hands over the links tapped on it, whatever their scheme.
  if (!web::isOpenable(url)) {
    log("platform: %s is not opened (only http, https and mailto addresses are)", url.c_str());
    return;
  }
  // SDL hands the address to xdg-open in a process it does not wait for: it cannot tell when
  // there is none.
  if (!onPath("xdg-open")) {
    log("platform: cannot open %s: no xdg-open on this system", url.c_str());
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0)
    log("platform: cannot open %s: %s", url.c_str(), SDL_GetError());
}

void DesktopPlatform::showMessageBox(const std::string& message, const std::string& title) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                               window_ ? window_->handle() : nullptr) != 0) {
    log("platform: message box not shown (%s): %s", SDL_GetError(), message.c_str());
  }
}

std::unique_ptr<WebViewImpl> DesktopPlatform::createWebView() {
  return std::make_unique<web::SdlWebView>();
}

Size DesktopPlatform::measureText(const std::string& text, const std::string& fontFile,
                                  float size) {
  const int px = std::max(1, static_cast<int>(std::lround(size)));
  TTF_Font* font = fonts::get(fontFile, px);
  int w = 0, h = 0;
  if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) {
    return Platform::measureText(text, fontFile, size);
  }
  // Measured at the point size in pixels, so pixels are points.
  const float k = size / px;
  return Size(w * k, h * k);
}

}  // namespace engine::sdl
