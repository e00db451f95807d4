/*
 * Gives the parents' pages their shared pieces. A page lays the frame first, then adds its labels
 * and buttons, and last has its nodes grow in. Nothing here keeps state: labels and buttons are
 * returned to the page, which adds them to its own tree.
 */
#include "scenes/parents/parent_page.h"

#include "engine/actions/actions.h"
#include "scenes/common/scene_sprites.h"
#include "services/res/quelto_res.h"

namespace parents {

void addFrame(engine::Layer& page, const std::string& panelPicture, engine::Vec2 panelPos,
              const std::string& titlePicture) {
  scenes::addSprite(&page, "BackgroundNotif.jpg", "BackgroundNotif", engine::Vec2(512, 384));
  scenes::addSprite(&page, panelPicture, scenes::pictureName(panelPicture), panelPos);
  scenes::addSprite(&page, titlePicture, scenes::pictureName(titlePicture), engine::Vec2(512, 700));
}

engine::LabelPtr text(const std::string& words, float size, bool bold, engine::Size box,
                      engine::TextHAlign align, engine::Color3B colour) {
  auto label = engine::Label::createWithTTF(words, bold ? "fonts/ARLRDBD.TTF" : "fonts/Arial.ttf",
                                            size, box, align, engine::TextVAlign::Center);
  label->setColor(colour);
  return label;
}

engine::ImageButtonPtr pictureButton(const std::string& picture,
                                     engine::MenuItem::Callback callback) {
  auto button = QueltoRes::createButton(picture, 0, false);
  if (!button) {
    // Without a ready-made button the picture alone serves, with empty sprites for the other two
    // states; the callback and name below are set either way.
    button = engine::ImageButton::create(scenes::sprite(picture), engine::Sprite::create(),
                                         engine::Sprite::create());
  }
  button->setCallback(std::move(callback));
  button->setName(scenes::pictureName(picture));
  return button;
}

engine::ImageButtonPtr closeButton(engine::MenuItem::Callback callback) {
  auto close = pictureButton("ButtonClose.png", std::move(callback));
  close->setPosition(960, 710);
  return close;
}

void growIn(const std::vector<engine::Node*>& nodes, float delay, float step) {
  for (engine::Node* node : nodes) {
    // The scale on entry is the one grown to, so a node must come at full size: called again
    // halfway, it would stop at the smaller scale. Only the x scale is read, and it is used for
    // both axes.
    float scale = node->scaleX();
    node->setScale(0);
    node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay),
         engine::EaseBackOut::create(engine::ScaleTo::create(0.3f, scale))}));
    delay += step;
  }
}

}  // namespace parents
