// Word by word: while a line's voice plays, the word being spoken is marked (bold and underlined,
// in the line's colour) at the times the asset pack keeps for the line. Off unless the reader's
// option is on; a line without word times is spoken without marks.
#pragma once

#include <array>
#include <optional>

#include "engine/nodes/label.h"
#include "scenes/story/text/word_times.h"

namespace story {

class WordMarks {
 public:
  // clock: the node whose frames move the marks on (the page's layer, which lives as long as the
  // lines); words: the times of lines 1 .. 4.
  void make(engine::Node& clock, std::array<std::optional<LineWords>, 4> words);
  // Line n's voice has just started on its label: its words are marked from now on.
  void follow(engine::Label& label, int line);
  // The marked line's mark goes, and nothing more is marked.
  void stop();
  int following() const { return line_; }

 private:
  void tick(float dt);

  engine::Node* clock_ = nullptr;
  std::array<std::optional<LineWords>, 4> words_;
  engine::Label* label_ = nullptr;
  int line_ = 0;
  double elapsed_ = 0;
  size_t next_ = 0;
};

}  // namespace story
