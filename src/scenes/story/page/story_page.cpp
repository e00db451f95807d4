#include "scenes/story/page/story_page.h"

#include "app/custom_var.h"
#include "app/global_var.h"
#include "app/story_language.h"
#include "bridge/quelto_analytics.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "scenes/common/hit_areas.h"
#include "scenes/common/scene_actions.h"
#include "scenes/common/scene_change.h"
#include "scenes/common/scene_input.h"
#include "scenes/story/page/page_turn.h"
#include "scenes/story/text/story_text.h"
#include "scenes/story/text/word_times.h"
#include "services/audio/quelto_audio.h"
#include "services/progress/progress_record.h"
#include "services/userdata/parent_options.h"
#include "services/userdata/reading_options.h"

namespace story {
namespace {

constexpr float kFirstLineSeconds = 0.5f;
constexpr float kAfterLastLineSeconds = 6.8f;

std::string voiceLineName(int page, int line) {
  return "voice_" + languageCode(GlobalVar::language) + "/" + std::to_string(page) + "_" +
         std::to_string(line);
}

progress::ReadingMode readingMode() {
  return CustomVar::autoPlay ? progress::ReadingMode::ReadToMe : progress::ReadingMode::ByMyself;
}

}  // namespace

void StoryPage::build(BoundPage page, PageProtocol protocol) {
  page_ = std::move(page);
  protocol_ = std::move(protocol);
  QueltoAnalytics::logScreen(pageSceneName(page_.page.number));
  progress::ProgressRecord::pageOpened(readingMode());
  if (ReadingOptions::lastPage() != page_.page.number) {
    ReadingOptions::setLastPage(page_.page.number);
  }

  parts_.make(page_.page.number, page_.parts);
  const std::array<std::string, 4> lines = narrationLines(page_.page.number);
  narration_.make(lines);
  parts_.setUp();
  narration_.place(CustomVar::showNaration);
  parts_.addTo(layer_);
  narration_.addTo(layer_);
  if (ReadingOptions::wordMarking()) {
    std::array<std::optional<LineWords>, 4> words;
    for (int n = 1; n <= 4; ++n) {
      words[n - 1] = lineWords(voiceLineName(page_.page.number, n), lines[n - 1]);
    }
    marks_.make(layer_, std::move(words));
  }
  buttons_.make(protocol_.defaultButtonCallback, CustomVar::showNaration);
  buttons_.addTo(layer_);
  // The characters' hit rectangles, last in the tree (they draw nothing).
  for (const BoundCharacter& c : page_.characters) {
    layer_.addChild(scenes::hitArea(c.name, c.hit), 1);
  }
  cast_.make(page_, parts_, [this](const std::string& name) {
    for (const BoundSound& s : page_.sounds) {
      if (s.name == name) s.operation();
    }
  });

  scenes::listenToTouches(&layer_);
  scenes::listenToKeys(&layer_, scenes::KeyEvents::ReleasedOnly);
  closingTarget_ = ClosingTarget::Home;
}

void StoryPage::playOpening() {
  QueltoAudio::playBackgroundMusic(page_.page.backgroundSound, true);
  if (CustomVar::playVoice) {
    protocol_.sVoice();
  } else {
    buttons_.voiceSwitch()->setSelectedIndex(1);
  }
  if (CustomVar::autoPlay) {
    if (!page_.page.voiceSwitchInAutoPlay) buttons_.voiceSwitch()->setVisible(false);
    if (const BoundCharacter* first = cast_.first()) first->playAnim();
  }
}

void StoryPage::sVoice() {
  const auto& [a, b, c] = page_.page.voiceDelays;
  auto line = [this](int n) { return engine::CallFunc::create(protocol_.sVoiceLine[n - 1]); };
  layer_.runAction(engine::Sequence::create({
      engine::DelayTime::create(kFirstLineSeconds),
      line(1),
      engine::DelayTime::create(a),
      line(2),
      engine::DelayTime::create(b),
      line(3),
      engine::DelayTime::create(c),
      line(4),
      engine::DelayTime::create(kAfterLastLineSeconds),
      engine::CallFunc::create(protocol_.cekOtomatis),
  }));
}

void StoryPage::sVoiceLine(int line) {
  if (!CustomVar::playVoice) return;
  speakLine(line);
}

void StoryPage::speakLine(int line) {
  narration_.speak(line);
  // A parent may read aloud in read to me: the line is marked on its time, without the voice.
  const bool voiced = !CustomVar::autoPlay || ParentOptions::readToMeVoice();
  const int id =
      voiced ? QueltoAudio::playEffect(voiceLineName(page_.page.number, line), false, false) : -1;
  voiceIds_.at(line - 1) = id;
  // The word marks follow the voice: none when it does not play.
  if (id != -1) {
    marks_.follow(*narration_.line(line), line);
  } else {
    marks_.stop();
  }
}

void StoryPage::hearLineAgain(int line) {
  if (!CustomVar::playVoice) return;
  // The narration's later lines would talk over the line asked for: the timeline ends here, as
  // after its last line, but the page stays where it is.
  layer_.stopAllActions();
  stopVoices();
  speakLine(line);
}

void StoryPage::stopVoices() {
  for (int id : voiceIds_) QueltoAudio::stop(id);
}

void StoryPage::countRead() {
  if (readCounted_) return;
  readCounted_ = true;
  progress::ProgressRecord::pageRead(readingMode());
}

void StoryPage::cekOtomatis() {
  countRead();
  // A home, previous or next press still bouncing when the narration ends was the child's
  // choice: the page goes where it was asked to when the bounce ends, not to the next page.
  if (CustomVar::autoPlay && !buttonPressed_) {
    closingTarget_ = ClosingTarget::Next;
    protocol_.afterClosing();
  }
  narration_.quiet(4);
  marks_.stop();
  buttons_.voiceSwitch()->setSelectedIndex(1);
}

void StoryPage::defaultButtonCallback(engine::Node* sender) {
  QueltoAudio::playEffect("sfx/touch", false, false);
  if (sender == buttons_.home()) {
    bounceThenClose(sender, ClosingTarget::Home);
  } else if (sender == buttons_.previous()) {
    bounceThenClose(sender, ClosingTarget::Previous);
  } else if (sender == buttons_.next()) {
    bounceThenClose(sender, ClosingTarget::Next);
  } else if (sender == buttons_.voiceSwitch()) {
    switchVoice(buttons_.voiceSwitch()->selectedIndex() == 0);
  } else if (sender == buttons_.narationSwitch()) {
    switchNaration(buttons_.narationSwitch()->selectedIndex() == 1);
  }
}

void StoryPage::bounceThenClose(engine::Node* button, ClosingTarget target) {
  closingTarget_ = target;
  buttonPressed_ = true;
  button->runAction(scenes::buttonBounce(protocol_.afterClosing));
}

void StoryPage::switchVoice(bool on) {
  if (on) {
    layer_.stopAllActions();
    CustomVar::playVoice = true;
    protocol_.sVoice();
    return;
  }
  CustomVar::playVoice = false;
  stopVoices();
  marks_.stop();
}

void StoryPage::switchNaration(bool shown) {
  narration_.slide(shown, buttons_.voiceSwitch(), buttons_.narationSwitch());
  CustomVar::showNaration = shown;
}

void StoryPage::afterClosing() {
  // Two closings that end in one frame (a button's bounce and the end of the timeline) would
  // make two next scenes; the page is left once.
  if (leaving_) return;
  leaving_ = true;
  QueltoAudio::stopAllEffects();
  QueltoAudio::stopBackgroundMusic();
  layer_.stopAllActions();
  marks_.stop();
  if (CustomVar::autoPlay) CustomVar::playVoice = true;
  if (closingTarget_ == ClosingTarget::Next) countRead();
  const PageTurn turn = pageTurn(page_.page.number, closingTarget_);
  engine::Director::instance().setDepthTest(turn.depthTest);
  scenes::replaceScene(turn.scene, turn.transition, kPageTurnSeconds);
}

bool StoryPage::touchBegan(engine::Vec2 location) {
  if (CustomVar::autoPlay && !page_.page.tapsInAutoPlay) return false;
  // A character keeps the taps it answers, also where its rectangle lies under a line.
  if (const BoundCharacter* hit = cast_.hitTest(location)) {
    hit->playAnim();
  } else if (!CustomVar::autoPlay) {
    if (int line = narration_.lineAt(location)) hearLineAgain(line);
  }
  return true;
}

void StoryPage::sound(const std::string& soundOperation) {
  for (const BoundSound& s : page_.sounds) {
    if (s.name == soundOperation) {
      QueltoAudio::playEffect(s.effect, false, false);
      return;
    }
  }
}

void StoryPage::finish(const std::string& character) {
  cast_.finish(character, CustomVar::autoPlay);
}

}  // namespace story
