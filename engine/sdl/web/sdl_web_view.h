// The desktop's web view: fetches the page off the main thread, reports start (redirects and
// taps), finish and failure to its node, and shows the page as its title and a list of its links
// inside the node's frame. A tap on a link asks the node first, and loads the address (http and
// https only) if the node agrees; a drag scrolls the list.
#pragma once

#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "engine/nodes/node.h"
#include "engine/nodes/web_view.h"
#include "engine/sdl/web/http_fetch.h"
#include "engine/sdl/web/page_content.h"
#include "engine/sdl/web/page_layout.h"
#include "engine/sdl/web/page_loader.h"
#include "engine/sdl/web/page_tree.h"

namespace engine::sdl::web {

class SdlWebView : public WebViewImpl {
 public:
  explicit SdlWebView(FetchLimits limits = {});
  void loadURL(const std::string& url) override;
  void setVisible(bool visible) override;
  Node* drawnPage() override { return shown() ? &pageTree() : nullptr; }

  // Shown by its node and on screen (the node and its parents visible).
  bool shown() const;
  bool loading() const { return loader_.loading(); }
  // The last page loaded, and its address; empty before the first.
  const PageContent& page() const { return page_; }
  const std::string& pageUrl() const { return pageUrl_; }
  // For the node's current size.
  const PageLayout& layout();
  float scroll() const { return scroll_; }
  int pressedRow() const { return pressed_; }
  // The nodes to draw in the node's space.
  Node& pageTree();
  // What a tap on row `row` does.
  void openLink(size_t row);

 private:
  struct Drag {
    Vec2 start;
    float startScroll = 0;
    bool scrolling = false;
  };
  void listenForTouches();
  bool touchBegan(Vec2 world);
  void touchMoved(Vec2 world);
  void touchEnded(Vec2 world);
  std::shared_ptr<const void> holdOwner() const;
  void loaded(const std::string& url, const PageContent& page);

  PageLoader loader_;
  bool visible_ = true;
  bool listening_ = false;
  PageContent page_;
  std::string pageUrl_;
  unsigned revision_ = 0;
  PageLayout layout_;
  float scroll_ = 0;
  int pressed_ = -1;
  Drag drag_;
  PageTree tree_;
};

}  // namespace engine::sdl::web
