/*
 * Keeps a label's text, font and mark, and derives its content size from them through relayout().
 * The setters return early when nothing changes and otherwise raise the revision, so a renderer
 * comparing revisions does no needless work.
 */
#include "engine/nodes/label.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/platform/platform.h"

namespace engine {

std::shared_ptr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile,
                                            float fontSize, Size dimensions, TextHAlign h,
                                            TextVAlign v) {
  auto label = std::make_shared<Label>();
  label->setAnchorPoint({0.5f, 0.5f});
  label->text_ = text;
  label->font_ = fontFile;
  label->fontSize_ = fontSize;
  label->dimensions_ = dimensions;
  label->hAlign_ = h;
  label->vAlign_ = v;
  // Must follow the assignments above, since measuring uses the text, font, size and dimensions.
  label->relayout();
  return label;
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  // The mark is a pair of byte offsets into the old text and would mean nothing in the new one.
  markBegin_ = markEnd_ = 0;
  ++revision_;
  relayout();
}

void Label::setMarkedRange(size_t begin, size_t end) {
  // With 5 bytes of text, (3, 9) becomes [3, 5), while (7, 9) starts past the cut end and clears
  // the mark.
  end = std::min(end, text_.size());
  if (begin >= end) begin = end = 0;
  if (begin == markBegin_ && end == markEnd_) return;
  markBegin_ = begin;
  markEnd_ = end;
  ++revision_;
}

void Label::setColor(Color3B c) {
  if (c == color()) return;
  Node::setColor(c);
  ++revision_;
}

void Label::relayout() {
  // A text box keeps its size; otherwise the label is as large as its one line of text.
  Size size = dimensions_;
  // Each side is settled alone: dimensions (300, 0) keep the width of 300 and take the measured
  // height.
  if (size.width <= 0 || size.height <= 0) {
    const Size measured = platform().measureText(text_, font_, fontSize_);
    if (size.width <= 0) size.width = measured.width;
    if (size.height <= 0) size.height = measured.height;
  }
  setContentSize(size);
}

void Label::dumpFields(nlohmann::json& out) const {
  out["text"] = text_;
  out["font"] = font_;
  out["fontSize"] = fontSize_;
  if (hasMark()) out["marked"] = text_.substr(markBegin_, markEnd_ - markBegin_);
}

}  // namespace engine
