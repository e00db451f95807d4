// The headless web view: loads nothing, records the address it was asked to load and whether
// it is shown. The script reports start, finish and failure through the host.
#pragma once

#include <string>

#include "engine/nodes/web_view.h"

namespace engine::headless {

class HeadlessWebView : public WebViewImpl {
 public:
  void loadURL(const std::string& url) override { url_ = url; }
  void setVisible(bool visible) override { visible_ = visible; }
  void setFrame(Rect designRect) override { frame_ = designRect; }
  void setScalesPageToFit(bool on) override { scalesToFit_ = on; }

  const std::string& url() const { return url_; }
  bool visible() const { return visible_; }
  Rect frame() const { return frame_; }
  bool scalesToFit() const { return scalesToFit_; }

 private:
  std::string url_;
  bool visible_ = true;
  Rect frame_;
  bool scalesToFit_ = false;
};

}  // namespace engine::headless
