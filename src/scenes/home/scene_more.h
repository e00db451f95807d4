// The maker's page of the product family in a full-screen web view. Once the page has loaded,
// a tapped link opens in the platform's browser and the page starts again; the back key or a
// link carrying the exit scheme returns to the main menu.
#pragma once

#include <string>

#include "engine/nodes/layer.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/web_view.h"

class SceneMore : public engine::Layer {
 public:
  static engine::ScenePtr scene();
  SceneMore();

  bool init() override;
  void onKeyPressed(engine::KeyCode key, engine::Event* event) override;
  void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

  bool onWebViewShouldStartLoading(engine::WebView* view, const std::string& address);
  void onWebViewDidFinishLoading(engine::WebView* view, const std::string& address);
  void onWebViewDidFailLoading(engine::WebView* view, const std::string& address);
  void buttonCloseCb(engine::Node* sender);
  void finish();

  const std::string& pageAddress() const { return pageAddress_; }

 private:
  std::string pageAddress_;
  bool loaded_ = false;
  // The closing guard is the enabled state of an empty, invisible menu.
  engine::Menu* closingGuard_ = nullptr;
  engine::Sprite* loader_ = nullptr;
  engine::WebView* webView_ = nullptr;
};
