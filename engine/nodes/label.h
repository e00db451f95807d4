// A text label from a TrueType font file. Anchor (0.5, 0.5). With dimensions (0, 0) the content
// size is the measured text; otherwise the text box, in which the text is aligned.
#pragma once

#include <string>

#include "engine/nodes/node.h"

namespace engine {

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

class Label : public Node {
 public:
  static std::shared_ptr<Label> createWithTTF(const std::string& text, const std::string& fontFile,
                                              float fontSize, Size dimensions = Size(),
                                              TextHAlign h = TextHAlign::Left,
                                              TextVAlign v = TextVAlign::Top);
  const char* typeName() const override { return "Label"; }

  void setString(const std::string& text);
  const std::string& string() const { return text_; }
  const std::string& fontFile() const { return font_; }
  float fontSize() const { return fontSize_; }
  Size dimensions() const { return dimensions_; }
  TextHAlign hAlign() const { return hAlign_; }
  TextVAlign vAlign() const { return vAlign_; }
  // A run of the text, bytes [begin, end), drawn bold and underlined in the label's colour (the
  // word being read); begin == end marks nothing. A range past the text is cut to it; a new text
  // drops the mark.
  void setMarkedRange(size_t begin, size_t end);
  size_t markBegin() const { return markBegin_; }
  size_t markEnd() const { return markEnd_; }
  bool hasMark() const { return markBegin_ < markEnd_; }
  // Bumped whenever text, font, colour or mark change, so a renderer can re-render only then.
  unsigned revision() const { return revision_; }
  void setColor(Color3B c) override;

 protected:
  void dumpFields(nlohmann::json& out) const override;

 private:
  void relayout();
  std::string text_, font_;
  float fontSize_ = 12;
  Size dimensions_;
  TextHAlign hAlign_ = TextHAlign::Left;
  TextVAlign vAlign_ = TextVAlign::Top;
  unsigned revision_ = 0;
  size_t markBegin_ = 0, markEnd_ = 0;
};
using LabelPtr = std::shared_ptr<Label>;

}  // namespace engine
