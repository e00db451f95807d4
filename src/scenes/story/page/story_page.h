// The page template that all twelve story pages share. A page class owns one StoryPage, hands it
// its catalogue and its own template operations, and forwards its handlers to it
// (story_page_operations.h).
//
// While the page is open the narration timeline speaks the four lines (0.5 s, then the page's
// delays a, b, c, then 6.8 s to cekOtomatis), the characters act when tapped or one after another
// in auto-play, and the page is left through afterClosing: home, previous or next.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/nodes/layer.h"
#include "scenes/story/page/bound_page.h"
#include "scenes/story/page/narration_panel.h"
#include "scenes/story/page/page_buttons.h"
#include "scenes/story/page/page_cast.h"
#include "scenes/story/page/page_parts.h"
#include "scenes/story/page/page_turn.h"
#include "scenes/story/page/word_marks.h"

namespace story {

// The page's own template operations, which the template calls where the page would.
struct PageProtocol {
  std::function<void()> sVoice;
  std::array<std::function<void()>, 4> sVoiceLine;  // sVoice1 .. sVoice4
  std::function<void()> cekOtomatis;
  std::function<void()> afterClosing;
  std::function<void(engine::Node*)> defaultButtonCallback;
};

template <class P>
PageProtocol protocolOf(P* self) {
  return {[self] { self->sVoice(); },
          {[self] { self->sVoice1(); }, [self] { self->sVoice2(); }, [self] { self->sVoice3(); },
           [self] { self->sVoice4(); }},
          [self] { self->cekOtomatis(); },
          [self] { self->afterClosing(); },
          [self](engine::Node* sender) { self->defaultButtonCallback(sender); }};
}

class StoryPage {
 public:
  explicit StoryPage(engine::Layer& layer) : layer_(layer) {}

  // The creation of the page, after the layer's own initialisation: logs the screen, makes and
  // places the parts, the narration panel and the buttons, and registers the listeners.
  void build(BoundPage page, PageProtocol protocol);

  void playOpening();
  void sVoice();
  void sVoiceLine(int line);
  void cekOtomatis();
  void defaultButtonCallback(engine::Node* sender);
  void afterClosing();
  bool touchBegan(engine::Vec2 location);

  // The bodies of the page's named operations.
  void sound(const std::string& soundOperation);
  void playAnim(const std::string& character) { cast_.animate(character); }
  void finish(const std::string& character);

  engine::MenuItem* homeButton() const { return buttons_.home(); }
  bool isReady(const std::string& character) const { return cast_.isReady(character); }
  int voiceId(int line) const { return voiceIds_.at(line - 1); }

 private:
  void bounceThenClose(engine::Node* button, ClosingTarget target);
  // Line n red and its voice played; the id is kept as voice id n.
  void speakLine(int line);
  // Read by myself, a tap on a line: that line again from its start, the narration stopped.
  void hearLineAgain(int line);
  void stopVoices();
  void switchVoice(bool on);
  void switchNaration(bool shown);
  // For the progress record: the narration has ended or the page is turned forward.
  void countRead();

  engine::Layer& layer_;
  BoundPage page_;
  PageProtocol protocol_;
  PageParts parts_;
  NarrationPanel narration_;
  WordMarks marks_;
  PageButtons buttons_;
  PageCast cast_;
  ClosingTarget closingTarget_ = ClosingTarget::Home;
  std::array<int, 4> voiceIds_{};
  bool buttonPressed_ = false;  // home, previous or next, bouncing before the page closes
  bool leaving_ = false;
  bool readCounted_ = false;
};

}  // namespace story
