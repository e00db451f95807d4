// The operations every story page class has, written once. A page class is:
//
//   class SceneRead01 : public engine::Layer {
//     NOLU_STORY_PAGE(SceneRead01)
//    public:
//     void playAnimRaja();  void bRajaFinish();  void sRaja();   // its named operations
//   };
//
// and its .cpp defines SceneRead01::catalogue() (the page's table) and the named operations,
// each one line into the template: page_.playAnim("Raja"), page_.finish("Raja"),
// page_.sound("sRaja").
#pragma once

#include "engine/nodes/layer.h"
#include "scenes/common/scene_factory.h"
#include "scenes/story/page/bound_page.h"
#include "scenes/story/page/story_page.h"

// The layer's handlers and the template operations, forwarded to the page's StoryPage. afterOpening
// and playClosing belong to the scene protocol; a story page has no entrance or exit to play.
#define NOLU_STORY_PAGE(Page)                                                               \
 public:                                                                                    \
  static engine::ScenePtr scene() { return scenes::makeScene<Page>(engine::kInvalidTag); }  \
  bool init() override {                                                                    \
    if (!engine::Layer::init()) return false;                                               \
    page_.build(story::bind(catalogue(), this), story::protocolOf(this));                   \
    playOpening();                                                                          \
    return true;                                                                            \
  }                                                                                         \
  bool onTouchBegan(engine::Touch* touch, engine::Event*) override {                        \
    return page_.touchBegan(touch->getLocation());                                          \
  }                                                                                         \
  void onTouchMoved(engine::Touch*, engine::Event*) override {}                             \
  void onTouchEnded(engine::Touch*, engine::Event*) override {}                             \
  void onKeyPressed(engine::KeyCode, engine::Event*) override {}                            \
  void onKeyReleased(engine::KeyCode, engine::Event*) override {                            \
    defaultButtonCallback(page_.homeButton());                                              \
  }                                                                                         \
  void playOpening() { page_.playOpening(); }                                               \
  void afterOpening() {}                                                                    \
  void playClosing() {}                                                                     \
  void afterClosing() { page_.afterClosing(); }                                             \
  void sVoice() { page_.sVoice(); }                                                         \
  void sVoice1() { page_.sVoiceLine(1); }                                                   \
  void sVoice2() { page_.sVoiceLine(2); }                                                   \
  void sVoice3() { page_.sVoiceLine(3); }                                                   \
  void sVoice4() { page_.sVoiceLine(4); }                                                   \
  void cekOtomatis() { page_.cekOtomatis(); }                                               \
  void defaultButtonCallback(engine::Node* sender) { page_.defaultButtonCallback(sender); } \
  const story::StoryPage& page() const { return page_; }                                    \
  static story::PageLayout layout() { return story::layoutOf(catalogue()); }                \
                                                                                            \
 private:                                                                                   \
  static const story::Catalogue<Page>& catalogue();                                         \
  story::StoryPage page_{*this};
