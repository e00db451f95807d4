/*
 * Builds the parents' options page and applies each switch as soon as it is tapped. A switch row
 * starts from the current setting and hands its new state to a setter, so leaving the page has
 * nothing to save. The page is locked while it opens and closes. Leaving takes one path: a
 * callback picks the target, playClosing locks the page and waits, and afterClosing changes the
 * scene.
 */
#include "scenes/parents/scene_options.h"

#include "engine/actions/actions.h"
#include "scenes/common/scene_conventions.h"
#include "scenes/parents/option_row.h"
#include "scenes/parents/parent_page.h"
#include "services/audio/quelto_audio.h"
#include "services/userdata/parent_options.h"
#include "services/userdata/reading_options.h"

using namespace engine;

NOLU_REGISTER_SCENE(SceneOptions);

namespace {

// Six rows run from 585 down to 585 - 5 * 90 = 135, centred on the panel's 360; at 82 high they
// leave 8 between them.
constexpr float kRowX = 512;
constexpr float kFirstRowY = 585;
constexpr float kRowStep = 90;

const parents::OptionWords kMusic{
    "OptionMusic", "Musik", "Musik latar di menu, di cerita dan di permainan", "Mati", "Nyala"};
const parents::OptionWords kVoice{"OptionVoice", "Suara pencerita",
                                  "Suara yang membacakan cerita pada Bacakan Cerita", "Mati",
                                  "Nyala"};
// Here the off state is Indonesian and the on state English; switchLanguage and the row's first
// state in init both rely on that order.
const parents::OptionWords kLanguage{"OptionLanguage", "Bahasa cerita",
                                     "Bahasa teks dan suara cerita", "Indonesia", "English"};
const parents::OptionWords kMarking{"OptionMarking", "Tanda kata demi kata",
                                    "Kata yang sedang dibacakan ditandai", "Mati", "Nyala"};
const parents::OptionWords kRelaxed{"OptionRelaxed", "Main santai",
                                    "Tanpa batas waktu, dan telur pecah tidak mengurangi nilai",
                                    "Mati", "Nyala"};
// A link shows only its on word, so the off word has no use here.
const parents::OptionWords kProgress{"OptionProgress", "Catatan bermain",
                                     "Halaman, permainan, bintang dan waktu: 60 hari terakhir", "",
                                     "Lihat"};

}  // namespace

ScenePtr SceneOptions::scene() { return scenes::makeScene<SceneOptions>(); }

void SceneOptions::switchMusic(bool on) {
  // As the menu's music switch does: the same stored switch, and the music follows at once.
  QueltoAudio::setMusicEnabled(on);
  if (!on && QueltoAudio::isBackgroundMusicPlaying()) QueltoAudio::stopBackgroundMusic();
  // Switching on starts the main theme, whichever music was stopped before.
  if (on) QueltoAudio::playMainTheme();
}

void SceneOptions::switchLanguage(bool english) {
  ReadingOptions::setStoryLanguage(english ? ReadingOptions::kEnglish
                                           : ReadingOptions::kIndonesian);
}

bool SceneOptions::init() {
  if (!Layer::init()) return false;
  parents::addFrame(*this, "OptionsPanel.png", Vec2(512, 360), "TitleOptions.png");

  // Wraps a setter so that its row makes the touch sound first. The setters are passed as plain
  // function pointers, which is why switchMusic and switchLanguage are static.
  auto touched = [](auto then) {
    return [then](bool on) {
      QueltoAudio::playEffect("sfx/touch", false, false);
      then(on);
    };
  };
  std::vector<MenuItemPtr> rows{
      parents::optionSwitch(kMusic, "OptionMusicOff.png", "OptionMusicOn.png",
                            QueltoAudio::isMusicEnabled(), touched(&SceneOptions::switchMusic)),
      parents::optionSwitch(kVoice, "OptionVoiceOff.png", "OptionVoiceOn.png",
                            ParentOptions::readToMeVoice(),
                            touched(&ParentOptions::setReadToMeVoice)),
      parents::optionSwitch(kLanguage, "OptionLanguageId.png", "OptionLanguageEn.png",
                            ReadingOptions::storyLanguage() == ReadingOptions::kEnglish,
                            touched(&SceneOptions::switchLanguage)),
      parents::optionSwitch(kMarking, "OptionMarkingOff.png", "OptionMarkingOn.png",
                            ReadingOptions::wordMarking(),
                            touched(&ReadingOptions::setWordMarking)),
      parents::optionSwitch(kRelaxed, "OptionRelaxedOff.png", "OptionRelaxedOn.png",
                            ParentOptions::relaxedPlay(), touched(&ParentOptions::setRelaxedPlay)),
      parents::optionLink(kProgress, [this](Node* sender) { ButtonProgressCallback(sender); }),
  };
  std::vector<MenuItemPtr> items;
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i]->setPosition(kRowX, kFirstRowY - kRowStep * static_cast<float>(i));
    rows_.push_back(rows[i].get());
    items.push_back(rows[i]);
  }
  auto close = parents::closeButton([this](Node* sender) { ButtonCloseCallback(sender); });
  closeButton_ = close.get();
  items.push_back(close);
  auto menu = Menu::create(items);
  menu->setName("OptionsMenu");
  menu_ = menu.get();
  addChild(menu, 1);

  scenes::listenToTouches(this, &frozen_);
  scenes::listenToKeys(this, scenes::KeyEvents::ReleasedOnly);
  // Comes after the building, as it needs menu_, rows_ and closeButton_ set.
  playOpening();
  return true;
}

void SceneOptions::playOpening() {
  frozen_ = true;
  // Two locks are needed: the disabled menu stops taps on the rows, and frozen_ stops the back
  // key, which calls the close callback directly.
  menu_->setEnabled(false);
  // The last row starts at 0.1 + 5 * 0.06 = 0.4, together with the close button, and ends at 0.7,
  // before the lock is lifted at 0.8. More rows or a longer step must keep within that.
  parents::growIn(rows_, 0.1f, 0.06f);
  parents::growIn({closeButton_}, 0.4f, 0);
  runAction(scenes::waitThen(0.8f, [this] { afterOpening(); }));
}

void SceneOptions::afterOpening() {
  frozen_ = false;
  menu_->setEnabled(true);
}

bool SceneOptions::onTouchBegan(Touch*, Event*) { return true; }

void SceneOptions::onKeyReleased(KeyCode key, Event*) {
  if (key == KeyCode::Back) ButtonCloseCallback(closeButton_);
}

void SceneOptions::ButtonCloseCallback(Node*) {
  if (frozen_) return;
  QueltoAudio::playEffect("sfx/touch", false, false);
  target_ = Target::Settings;
  closeButton_->runAction(scenes::buttonBounce());
  playClosing();
}

void SceneOptions::ButtonProgressCallback(Node*) {
  if (frozen_) return;
  QueltoAudio::playEffect("sfx/touch", false, false);
  target_ = Target::Progress;
  playClosing();
}

void SceneOptions::playClosing() {
  // Not lifted again on this page, so a second tap or key during the wait cannot start another
  // closing.
  frozen_ = true;
  menu_->setEnabled(false);
  runAction(scenes::waitThen(0.4f, [this] { afterClosing(); }));
}

void SceneOptions::afterClosing() {
  stopAllActions();
  QueltoAudio::stopAllEffects();
  scenes::replaceScene(target_ == Target::Progress ? "SceneProgress" : "SceneSetting",
                       TransitionKind::Fade, 0.5f);
}
