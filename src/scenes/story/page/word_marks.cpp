/*
 * Marks a line's words by adding up frame times from the moment follow is called; make must have
 * supplied the clock node and word times first, otherwise follow only clears the old mark.
 */
#include "scenes/story/page/word_marks.h"

namespace story {
namespace {

constexpr const char* kSchedule = "wordMarks";

}  // namespace

void WordMarks::make(engine::Node& clock, std::array<std::optional<LineWords>, 4> words) {
  clock_ = &clock;
  words_ = std::move(words);
}

void WordMarks::follow(engine::Label& label, int line) {
  stop();
  if (!clock_ || line < 1 || line > int(words_.size()) || !words_[line - 1]) return;
  label_ = &label;
  line_ = line;
  elapsed_ = 0;
  next_ = 0;
  tick(0);
  clock_->schedule([this](float dt) { tick(dt); }, 0, kSchedule);
}

void WordMarks::stop() {
  if (clock_) clock_->unschedule(kSchedule);
  if (label_) label_->setMarkedRange(0, 0);
  label_ = nullptr;
  line_ = 0;
}

void WordMarks::tick(float dt) {
  const LineWords& line = *words_[line_ - 1];
  elapsed_ += dt;
  if (elapsed_ >= line.end) {
    stop();
    return;
  }
  // A long frame can pass several word times; the loop catches up and the latest word keeps the
  // mark.
  while (next_ < line.words.size() && line.words[next_].at <= elapsed_) {
    label_->setMarkedRange(line.words[next_].from, line.words[next_].to);
    ++next_;
  }
}

}  // namespace story
