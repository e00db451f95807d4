// An embedded web page. The platform's implementation loads pages and reports back through
// the notify* calls, on the main thread; the node forwards them to the callbacks.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/nodes/node.h"

namespace engine {

class WebView;

// What a backend provides for a web view.
class WebViewImpl {
 public:
  virtual ~WebViewImpl() = default;
  virtual void loadURL(const std::string& url) = 0;
  virtual void setVisible(bool visible) = 0;
  // Frame in design points (position of the lower-left corner and size).
  virtual void setFrame(Rect designRect) { (void)designRect; }
  virtual void setScalesPageToFit(bool on) { (void)on; }
  // The page as nodes to draw in the node's space, while it is shown; null when the view draws
  // nothing itself (a device's own view, the headless one).
  virtual Node* drawnPage() { return nullptr; }
  // Called when the user picks a link (desktop): the impl asks the node first.
  WebView* owner = nullptr;
};

class WebView : public Node {
 public:
  using ShouldStart = std::function<bool(WebView*, const std::string&)>;
  using Notify = std::function<void(WebView*, const std::string&)>;

  static std::shared_ptr<WebView> create();
  WebView();
  ~WebView() override;
  const char* typeName() const override { return "WebView"; }

  void loadURL(const std::string& url);
  const std::string& url() const { return url_; }
  void setScalesPageToFit(bool on);
  void show();
  void hide();
  void onExit() override;
  void setOnShouldStartLoading(ShouldStart cb) { shouldStart_ = std::move(cb); }
  void setOnDidFinishLoading(Notify cb) { didFinish_ = std::move(cb); }
  void setOnDidFailLoading(Notify cb) { didFail_ = std::move(cb); }

  // From the backend (or the simulator's script).
  bool notifyShouldStart(const std::string& url);
  void notifyDidFinish(const std::string& url);
  void notifyDidFail(const std::string& url);

  // The newest web view that is part of the running scene, or null.
  static WebView* current();
  // The backend's side of this view (null without one), for the backend that draws it.
  WebViewImpl* impl() const { return impl_.get(); }

 private:
  std::unique_ptr<WebViewImpl> impl_;
  std::string url_;
  ShouldStart shouldStart_;
  Notify didFinish_, didFail_;
};

}  // namespace engine
