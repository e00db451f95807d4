// What a backend provides to the core: the drawing view, the URL opener, the message box, web
// views and text measurement. The core starts with a null platform that does nothing visible.
#pragma once

#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "engine/nodes/web_view.h"
#include "engine/scene/view.h"

namespace engine {

class Platform {
 public:
  virtual ~Platform() = default;
  // The platform view with its window title, sized to the screen.
  virtual std::shared_ptr<View> createView(const std::string& title);
  virtual void openURL(const std::string& url) { (void)url; }
  virtual void showMessageBox(const std::string& message, const std::string& title) {
    (void)message;
    (void)title;
  }
  virtual std::unique_ptr<WebViewImpl> createWebView();
  // Size of one line of text in design points.
  virtual Size measureText(const std::string& text, const std::string& fontFile, float size);
};

void setPlatform(std::unique_ptr<Platform> platform);
Platform& platform();

// The native message box (trace "messagebox").
void showMessageBox(const std::string& message, const std::string& title);

}  // namespace engine
