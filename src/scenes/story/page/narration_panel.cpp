/*
 * Builds the panel and its lines, colours the line being spoken and moves everything between two
 * sets of places that come from layout::narration. make has to run first, since the other methods
 * use the sprites it creates. place jumps to a set of places at once, while slide animates there
 * and takes the two switches along.
 */
#include "scenes/story/page/narration_panel.h"

#include "engine/actions/actions.h"
#include "scenes/common/scene_sprites.h"
#include "scenes/story/page/page_layout.h"

namespace story {
namespace {

constexpr const char* kFont = "fonts/Arial.ttf";
constexpr float kFontSize = 20;

void slideTo(engine::Node* node, engine::Vec2 to) {
  // Without this, an earlier slide would keep running and pull the node towards its old place.
  node->stopAllActions();
  node->runAction(engine::MoveTo::create(layout::kSlideSeconds, to));
}

}  // namespace

void NarrationPanel::make(const std::array<std::string, 4>& lines) {
  panel_ = scenes::sprite("PanelStory.png");
  panel_->setName("PanelStory");
  for (size_t i = 0; i < lines_.size(); ++i) {
    lines_[i] = engine::Label::createWithTTF(lines[i], kFont, kFontSize, engine::Size(),
                                             engine::TextHAlign::Left, engine::TextVAlign::Top);
    lines_[i]->setColor(engine::Color3B::black());
    lines_[i]->setName("NarrationLine" + std::to_string(i + 1));
  }
}

void NarrationPanel::place(bool shown) {
  const layout::NarrationPlaces& at = layout::narration(shown);
  panel_->setPosition(at.panel);
  for (size_t i = 0; i < lines_.size(); ++i) lines_[i]->setPosition(at.lines[i]);
}

void NarrationPanel::addTo(engine::Layer& layer) {
  // The panel is added before the lines at the same z-order, so the text is drawn over it.
  layer.addChild(panel_, 0);
  for (const engine::LabelPtr& line : lines_) layer.addChild(line, 0);
}

void NarrationPanel::speak(int line) {
  for (size_t i = 0; i < lines_.size(); ++i) {
    bool spoken = static_cast<int>(i) + 1 == line;
    lines_[i]->setColor(spoken ? engine::Color3B::red() : engine::Color3B::black());
  }
}

// at() throws for a line outside 1 to 4.
void NarrationPanel::quiet(int line) { lines_.at(line - 1)->setColor(engine::Color3B::black()); }

int NarrationPanel::lineAt(engine::Vec2 point) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i]->isVisible() && engine::hits(lines_[i].get(), point)) return int(i) + 1;
  }
  return 0;
}

void NarrationPanel::slide(bool shown, engine::Node* voiceSwitch, engine::Node* narationSwitch) {
  const layout::NarrationPlaces& to = layout::narration(shown);
  slideTo(panel_.get(), to.panel);
  for (size_t i = 0; i < lines_.size(); ++i) slideTo(lines_[i].get(), to.lines[i]);
  slideTo(voiceSwitch, to.voiceSwitch);
  slideTo(narationSwitch, to.narationSwitch);
}

}  // namespace story
