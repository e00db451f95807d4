/*
 * Builds the rows of the parents' options page. Each starts as a picture button or a toggle of
 * two, then takes its title, note and state as child labels; a switch rewrites its state word on a
 * tap before telling the caller. The rows come back unplaced, for the page to position and put in
 * a menu.
 */
#include "scenes/parents/option_row.h"

#include "engine/nodes/label.h"
#include "scenes/parents/parent_page.h"

namespace parents {
namespace {

// Where the words lie on a row picture of 820 x 82: clear of the pictogram at the left and of
// the switch at the right.
constexpr float kWordsLeft = 92;
constexpr float kWordsWidth = 500;
// The state's box runs from 518 to 668 and overlaps the words' box, 92 to 592. One is aligned
// right and the other left, so only long words would meet.
constexpr float kStateRight = 668;
constexpr float kStateWidth = 150;

engine::Label* addWords(engine::Node& row, const OptionWords& words, const std::string& state) {
  const float cy = row.contentSize().height / 2 + 1;
  auto title = text(words.title, 25, true, {kWordsWidth, 32});
  title->setPosition(kWordsLeft + kWordsWidth / 2, cy + 13);
  title->setName(words.name + "Title");
  row.addChild(title, 1);
  auto note = text(words.note, 17, false, {kWordsWidth, 24}, engine::TextHAlign::Left, kInk);
  note->setPosition(kWordsLeft + kWordsWidth / 2, cy - 16);
  note->setName(words.name + "Note");
  row.addChild(note, 1);
  auto stateWord = text(state, 22, true, {kStateWidth, 32}, engine::TextHAlign::Right);
  stateWord->setPosition(kStateRight - kStateWidth / 2, cy);
  stateWord->setName(words.name + "State");
  row.addChild(stateWord, 1);
  // The row holds the label as its child, so this plain pointer is good only while the row lives.
  return stateWord.get();
}

}  // namespace

engine::ToggleButtonPtr optionSwitch(const OptionWords& words, const std::string& offPicture,
                                     const std::string& onPicture, bool on,
                                     std::function<void(bool on)> changed) {
  auto off = pictureButton(offPicture, nullptr);
  auto onState = pictureButton(onPicture, nullptr);
  auto row = engine::ToggleButton::create(nullptr, {off, onState});
  row->setName(words.name);
  row->setSelectedIndex(on ? 1 : 0);
  engine::Label* stateWord = addWords(*row, words, on ? words.onWord : words.offWord);
  engine::ToggleButton* self = row.get();
  // Set last, so preselecting the state cannot reach changed. The lambda holds the row by a plain
  // pointer, because an owning one would make the row keep itself alive.
  row->setCallback([self, stateWord, words, changed = std::move(changed)](engine::Node*) {
    const bool nowOn = self->selectedIndex() == 1;
    stateWord->setString(nowOn ? words.onWord : words.offWord);
    changed(nowOn);
  });
  return row;
}

engine::ImageButtonPtr optionLink(const OptionWords& words, engine::MenuItem::Callback open) {
  auto row = pictureButton(words.name + ".png", std::move(open));
  addWords(*row, words, words.onWord);
  return row;
}

}  // namespace parents
