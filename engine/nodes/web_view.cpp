/*
 * Connects a web view node to the page object its platform makes. Commands go from the node to
 * that object and skip it when there is none; reports come back through the notify calls, which
 * pass them to the callbacks. The constructor and destructor keep a list of non-owning pointers to
 * the live views, which current() searches.
 */
#include "engine/nodes/web_view.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/base/trace.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {

// Every live web view, oldest first.
std::vector<WebView*>& liveViews() {
  static std::vector<WebView*> views;
  return views;
}

}  // namespace

WebView::WebView() {
  setAnchorPoint({0.5f, 0.5f});
  liveViews().push_back(this);
}

WebView::~WebView() {
  std::erase(liveViews(), this);
  // This runs before impl_ itself is destroyed, so the backend's teardown finds no owner rather
  // than a half-destroyed node.
  if (impl_) impl_->owner = nullptr;
  trace::emit("webview", {{"op", "remove"}});
}

std::shared_ptr<WebView> WebView::create() {
  auto view = std::make_shared<WebView>();
  view->impl_ = platform().createWebView();
  if (view->impl_) view->impl_->owner = view.get();
  trace::emit("webview", {{"op", "create"}});
  return view;
}

void WebView::loadURL(const std::string& url) {
  url_ = url;
  trace::emit("webview", {{"op", "load"}, {"url", url}});
  if (!impl_) return;
  // The frame is worked out from the node's transform at this moment, so position and content size
  // should be set before loading.
  impl_->setFrame(
      nodeToWorldTransform().applyToRect(Rect(0, 0, contentSize().width, contentSize().height)));
  impl_->loadURL(url);
}

void WebView::setScalesPageToFit(bool on) {
  if (impl_) impl_->setScalesPageToFit(on);
}

void WebView::show() {
  setVisible(true);
  trace::emit("webview", {{"op", "show"}});
  if (impl_) impl_->setVisible(true);
}

void WebView::hide() {
  setVisible(false);
  trace::emit("webview", {{"op", "hide"}});
  if (impl_) impl_->setVisible(false);
}

void WebView::onExit() {
  // The platform's page would otherwise stay over the next scene.
  if (impl_) impl_->setVisible(false);
  Node::onExit();
}

// A callback may remove the view from its scene (closing the page): the view and the callback
// must outlive the call.
bool WebView::notifyShouldStart(const std::string& url) {
  auto self = shared_from_this();
  auto cb = shouldStart_;
  // Without a callback every page may load.
  return cb ? cb(this, url) : true;
}

void WebView::notifyDidFinish(const std::string& url) {
  auto self = shared_from_this();
  if (auto cb = didFinish_) cb(this, url);
}

void WebView::notifyDidFail(const std::string& url) {
  auto self = shared_from_this();
  if (auto cb = didFail_) cb(this, url);
}

WebView* WebView::current() {
  const auto& views = liveViews();
  // The list is oldest first, so searching from the back finds the newest running view.
  auto it = std::find_if(views.rbegin(), views.rend(), [](WebView* v) { return v->isRunning(); });
  return it == views.rend() ? nullptr : *it;
}

}  // namespace engine
