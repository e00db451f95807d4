// The rows of the options page: each is one big button across the page, with the option's
// pictogram at its left, its name and what it does in words, and its state at its right (a
// switch, the two languages, or an arrow to another page). Nodes are named after the option:
// the row "OptionMusic", its words "OptionMusicTitle", "OptionMusicNote" and "OptionMusicState".
#pragma once

#include <functional>
#include <string>

#include "engine/nodes/menu.h"

namespace parents {

struct OptionWords {
  std::string name;     // "OptionMusic"
  std::string title;    // "Musik"
  std::string note;     // what the option does, in a short line
  std::string offWord;  // the state's word: "Mati"
  std::string onWord;   // "Nyala"
};

// A row that switches: state 0 shows "<name>Off.png" (or offPicture), state 1 "<name>On.png"
// (or onPicture). A tap flips it and calls changed with the new state.
engine::ToggleButtonPtr optionSwitch(const OptionWords& words, const std::string& offPicture,
                                     const std::string& onPicture, bool on,
                                     std::function<void(bool on)> changed);

// A row that opens another page: "<name>.png", with onWord as its state's word.
engine::ImageButtonPtr optionLink(const OptionWords& words, engine::MenuItem::Callback open);

}  // namespace parents
