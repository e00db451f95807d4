// The headless platform: a view of the screen size, a recording message box and URL opener,
// recording web views, and an estimate of text sizes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/platform.h"

namespace engine::headless {

class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(Size screenPixels) : screen_(screenPixels) {}

  std::shared_ptr<View> createView(const std::string& title) override;
  void openURL(const std::string& url) override { urls_.push_back(url); }
  void showMessageBox(const std::string& message, const std::string& title) override {
    messageBoxes_.emplace_back(message, title);
  }
  std::unique_ptr<WebViewImpl> createWebView() override;
  Size measureText(const std::string& text, const std::string& fontFile, float size) override;

  const std::vector<std::string>& openedURLs() const { return urls_; }
  // (message, title) of each message box, in order.
  const std::vector<std::pair<std::string, std::string>>& messageBoxes() const {
    return messageBoxes_;
  }

 private:
  Size screen_;
  std::vector<std::string> urls_;
  std::vector<std::pair<std::string, std::string>> messageBoxes_;
};

}  // namespace engine::headless
