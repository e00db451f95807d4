/*
 * Shows the parents the kept play record and lets them clear it. The fixed parts, with the
 * question hidden, are built once in init, while the figures hang under one record node that
 * showRecord replaces. Clearing takes two steps: the clear button only brings up the question, and
 * the yes button empties the record and has the figures built again. The page is locked while
 * opening and closing, and the question locks the page's own buttons.
 */
#include "scenes/parents/scene_progress.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/nodes/label.h"
#include "scenes/common/scene_conventions.h"
#include "scenes/parents/parent_page.h"
#include "scenes/parents/progress_chart.h"
#include "scenes/parents/progress_words.h"
#include "services/audio/quelto_audio.h"
#include "services/progress/progress_record.h"

using namespace engine;

NOLU_REGISTER_SCENE(SceneProgress);

namespace {

// The chart is 840 wide, so it runs from 92 to 932. Text is placed by its centre, so a line
// starting at the same left edge is written as 92 plus half its box.
constexpr Vec2 kChartOrigin{92, 415};
constexpr float kGameCellsY = 222;
// One centre for each game: showRecord reads these up to kGames, so a further game needs a further
// entry.
constexpr float kGameCellsX[] = {150, 380, 610, 840};

void addLine(Node& parent, const std::string& words, float size, bool bold, Size box, Vec2 centre,
             const std::string& name, TextHAlign align = TextHAlign::Left) {
  auto label = parents::text(words, size, bold, box, align);
  label->setPosition(centre);
  label->setName(name);
  parent.addChild(label);
}

std::string pagesWords(const progress::DayRecord& d) {
  return std::to_string(d.pagesOpenedInAll()) + " halaman dibuka, " +
         std::to_string(d.pagesReadInAll()) + " sampai habis";
}

int gamesPlayed(const progress::DayRecord& d) {
  int plays = 0;
  for (const progress::GameDay& g : d.games) plays += g.plays;
  return plays;
}

// The chart's key: a swatch and its words.
void addKey(Node& parent, Color4B colour, const std::string& words, Vec2 at,
            const std::string& name) {
  // The ink square is 2 larger than the swatch and starts 1 before it, which leaves an edge of 1
  // on all sides.
  auto edge = LayerColor::create(Color4B{0x3b, 0x2a, 0x22, 255}, 18, 18);
  edge->setPosition(at.x - 1, at.y - 9);
  parent.addChild(edge);
  auto swatch = LayerColor::create(colour, 16, 16);
  swatch->setPosition(at.x, at.y - 8);
  swatch->setName(name);
  parent.addChild(swatch);
  auto label = parents::text(words, 17, false, {170, 22}, TextHAlign::Left, parents::kInk);
  label->setPosition(at.x + 24 + 85, at.y);
  parent.addChild(label);
}

}  // namespace

ScenePtr SceneProgress::scene() { return scenes::makeScene<SceneProgress>(); }

bool SceneProgress::init() {
  if (!Layer::init()) return false;
  parents::addFrame(*this, "ProgressPanel.png", Vec2(512, 360), "TitleProgress.png");
  addLine(*this, "Halaman per hari", 24, true, {300, 32}, Vec2(92 + 150, 615), "ChartTitle");
  // These three colours repeat those of the columns in progress_chart.cpp and must change with
  // them.
  addKey(*this, Color4B{0xf6, 0xe2, 0xbb, 255}, "dibuka", Vec2(420, 615), "KeyOpened");
  addKey(*this, Color4B{0x2e, 0x9e, 0x8f, 255}, "habis dibacakan", Vec2(540, 615), "KeyReadToMe");
  addKey(*this, Color4B{0xf5, 0x9a, 0x3c, 255}, "habis dibaca sendiri", Vec2(730, 615),
         "KeyByMyself");
  addLine(*this, "Bintang per permainan", 24, true, {400, 32}, Vec2(92 + 200, 305), "GamesTitle");
  addLine(*this, "Catatan ini hanya disimpan di perangkat ini.", 17, false, {460, 24},
          Vec2(92 + 230, 108), "ProgressPrivacy");

  auto close = parents::closeButton([this](Node* sender) { ButtonCloseCallback(sender); });
  closeButton_ = close.get();
  auto clear = parents::pictureButton("ButtonClearProgress.png",
                                      [this](Node* sender) { ButtonClearCallback(sender); });
  clear->setPosition(790, 108);
  clearButton_ = clear.get();
  auto menu = Menu::create({close, clear});
  menu_ = menu.get();
  addChild(menu, 1);

  // The question before clearing, over a shade of the page.
  auto question = Node::create();
  question->setName("ConfirmDialog");
  question->setContentSize({1024, 768});
  question->addChild(LayerColor::create(Color4B{0, 0, 0, 140}));
  scenes::addSprite(question.get(), "ConfirmPanel.png", "ConfirmPanel", Vec2(512, 384));
  addLine(*question, "Hapus seluruh catatan bermain?", 30, true, {560, 40}, Vec2(512, 455),
          "ConfirmQuestion", TextHAlign::Center);
  addLine(*question, "Catatan 60 hari terakhir akan hilang dari perangkat ini.", 18, false,
          {560, 26}, Vec2(512, 405), "ConfirmNote", TextHAlign::Center);
  auto yes = parents::pictureButton("ButtonConfirmYes.png",
                                    [this](Node* sender) { ButtonConfirmYesCallback(sender); });
  yes->setPosition(380, 315);
  auto no = parents::pictureButton("ButtonConfirmNo.png",
                                   [this](Node* sender) { ButtonConfirmNoCallback(sender); });
  no->setPosition(644, 315);
  auto questionMenu = Menu::create({yes, no});
  questionMenu_ = questionMenu.get();
  question->addChild(questionMenu);
  question_ = question.get();
  // Above the menu's 1 and the record, which is added without a depth, so the question stays on
  // top of a record added later.
  addChild(question, 3);
  // Needs question_, questionMenu_ and menu_, so it comes after all three are set.
  showQuestion(false);

  showRecord();
  scenes::listenToTouches(this, &frozen_);
  scenes::listenToKeys(this, scenes::KeyEvents::ReleasedOnly);
  playOpening();
  return true;
}

void SceneProgress::showRecord() {
  // The first call finds no record; later ones take the old figures away, or the new ones would
  // lie over them.
  if (record_) record_->removeFromParent();
  const std::vector<progress::DayRecord> days = progress::ProgressRecord::days();
  const int today = progress::ProgressRecord::today();
  progress::DayRecord total;
  progress::DayRecord ofToday;
  for (const progress::DayRecord& day : days) {
    total.add(day);
    // Without an entry for today, ofToday keeps the counts of a new record.
    if (day.day == today) ofToday = day;
  }

  auto record = Node::create();
  record->setName("ProgressRecord");
  // The whole page, so that it grows in from the middle.
  record->setContentSize({1024, 768});
  record->setAnchorPoint({0.5f, 0.5f});
  // The record node covers the page exactly, so positions inside it are page positions.
  record->setPosition(512, 384);
  NodePtr chart = parents::dayChart(days, today);
  chart->setPosition(kChartOrigin);
  record->addChild(chart);
  addLine(*record,
          "Hari ini: " + pagesWords(ofToday) + ", " + std::to_string(gamesPlayed(ofToday)) +
              " permainan, " + parents::duration(ofToday.seconds),
          18, false, {840, 24}, Vec2(92 + 420, 362), "ProgressToday");
  addLine(*record,
          "60 hari: " + pagesWords(total) + ", " + std::to_string(gamesPlayed(total)) +
              " permainan, " + parents::duration(total.seconds),
          18, false, {840, 24}, Vec2(92 + 420, 338), "ProgressTotal");
  for (int game = 1; game <= progress::kGames; ++game) {
    NodePtr cell = parents::gameCell(game, total);
    cell->setPosition(kGameCellsX[game - 1], kGameCellsY);
    record->addChild(cell);
  }
  record_ = record.get();
  addChild(record);
}

void SceneProgress::showQuestion(bool shown) {
  question_->setVisible(shown);
  questionMenu_->setEnabled(shown);
  // Behind the question the page's buttons are off, so a tap beside the dialog cannot close the
  // page. Hiding the question does not enable them while the page is frozen.
  menu_->setEnabled(!shown && !frozen_);
}

void SceneProgress::playOpening() {
  frozen_ = true;
  menu_->setEnabled(false);
  // The record starts at 0.1, the clear button at 0.25 and the close button at 0.4; each takes
  // 0.3, so the last ends at 0.7, before the unlocking at 0.8.
  parents::growIn({record_, clearButton_}, 0.1f, 0.15f);
  parents::growIn({closeButton_}, 0.4f, 0);
  runAction(scenes::waitThen(0.8f, [this] { afterOpening(); }));
}

void SceneProgress::afterOpening() {
  frozen_ = false;
  menu_->setEnabled(true);
}

bool SceneProgress::onTouchBegan(Touch*, Event*) { return true; }

void SceneProgress::onKeyReleased(KeyCode key, Event*) {
  if (key != KeyCode::Back) return;
  // With the question up the back key answers no, where the close callback would leave the page.
  // The callbacks ignore their argument, so null will do.
  if (question_->isVisible()) {
    ButtonConfirmNoCallback(nullptr);
  } else {
    ButtonCloseCallback(closeButton_);
  }
}

void SceneProgress::ButtonCloseCallback(Node*) {
  if (frozen_) return;
  QueltoAudio::playEffect("sfx/touch", false, false);
  closeButton_->runAction(scenes::buttonBounce());
  playClosing();
}

void SceneProgress::ButtonClearCallback(Node*) {
  if (frozen_) return;
  QueltoAudio::playEffect("sfx/touch", false, false);
  // Nothing is deleted yet; that waits for ButtonConfirmYesCallback.
  showQuestion(true);
}

void SceneProgress::ButtonConfirmYesCallback(Node*) {
  if (frozen_) return;
  QueltoAudio::playEffect("sfx/touch", false, false);
  // The order matters: showRecord reads the record again, so it has to be emptied first. The new
  // figures appear at once, without growing in.
  progress::ProgressRecord::clear();
  showQuestion(false);
  showRecord();
}

void SceneProgress::ButtonConfirmNoCallback(Node*) {
  if (frozen_) return;
  QueltoAudio::playEffect("sfx/touch", false, false);
  showQuestion(false);
}

void SceneProgress::playClosing() {
  // Stays set until the scene is replaced, so a second tap or the back key cannot close twice.
  frozen_ = true;
  menu_->setEnabled(false);
  runAction(scenes::waitThen(0.4f, [this] { afterClosing(); }));
}

void SceneProgress::afterClosing() {
  stopAllActions();
  QueltoAudio::stopAllEffects();
  scenes::replaceScene("SceneOptions", TransitionKind::Fade, 0.5f);
}
