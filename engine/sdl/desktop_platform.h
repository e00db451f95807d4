// The platform services on the desktop: the window as the drawing view, the browser for
// addresses, SDL's message box, web views that list a page's links, and text measured with the
// real fonts.
#pragma once

#include <memory>

#include "engine/platform/platform.h"
#include "engine/sdl/window.h"

namespace engine::sdl {

class DesktopPlatform : public Platform {
 public:
  explicit DesktopPlatform(WindowOptions options) : options_(options) {}
  std::shared_ptr<View> createView(const std::string& title) override;
  void openURL(const std::string& url) override;
  void showMessageBox(const std::string& message, const std::string& title) override;
  std::unique_ptr<WebViewImpl> createWebView() override;
  Size measureText(const std::string& text, const std::string& fontFile, float size) override;
  // Null until the application has asked for its view.
  Window* window() const { return window_.get(); }

 private:
  WindowOptions options_;
  std::unique_ptr<Window> window_;
};

}  // namespace engine::sdl
