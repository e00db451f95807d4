// The node and random helpers of GlobalVar.
#include "app/global_var.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

// Changes the anchor and moves the position by the same share of the scaled size, so an unrotated
// node stays where it is drawn. Going from 0 to 0.5 on a node 100 wide at scale 2 adds 100 to x.
void GlobalVar::setAnchor(engine::Node* node, engine::Vec2 anchor) {
  engine::Vec2 old = node->anchorPoint();
  engine::Size size = node->contentSize();
  engine::Vec2 pos = node->position();
  node->setAnchorPoint(anchor);
  node->setPosition(pos.x + (anchor.x - old.x) * size.width * node->scaleX(),
                    pos.y + (anchor.y - old.y) * size.height * node->scaleY());
}

// The node's position is taken as an offset from the parent's centre: at x 10 in a parent 200
// wide, with dx 5, it ends at 115.
void GlobalVar::addChildFromParent(const engine::NodePtr& node, engine::Node* parent, float dx,
                                   float dy) {
  engine::Vec2 pos = node->position();
  engine::Size size = parent->contentSize();
  if (node->parent()) node->removeFromParent();
  parent->addChild(node, node->localZOrder());
  node->setPosition(pos.x + size.width / 2 + dx, pos.y + size.height / 2 + dy);
}

namespace {

// Children are not copied. Without a usable frame the copy is an empty sprite that still has the
// placement and look of the original.
engine::SpritePtr copyOf(const engine::Sprite& sprite) {
  auto frame = sprite.spriteFrame();
  engine::SpritePtr copy = frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr;
  if (!copy) copy = engine::Sprite::create();
  copy->setScaleX(sprite.scaleX());
  copy->setScaleY(sprite.scaleY());
  copy->setAnchorPoint(sprite.anchorPoint());
  copy->setPosition(sprite.position());
  copy->setColor(sprite.color());
  copy->setRotation(sprite.rotation());
  copy->setLocalZOrder(sprite.localZOrder());
  copy->setName(sprite.name());
  copy->setOpacity(sprite.opacity());
  copy->setVisible(sprite.isVisible());
  return copy;
}

}  // namespace

void GlobalVar::addChildNodeToButton(const engine::SpritePtr& sprite, engine::ImageButton* button,
                                     bool keepPlace, float dx, float dy) {
  if (!sprite || !button) {
    engine::log("addChildNodeToButton: no %s", sprite ? "button" : "decoration");
    return;
  }
  engine::Sprite* states[] = {button->normalImage(), button->selectedImage(),
                              button->disabledImage()};
  // A node has one parent, so the normal image gets the sprite itself and the other two get
  // copies. They are made before the loop moves the sprite, so all three start from the same
  // position.
  engine::SpritePtr decorations[] = {sprite, copyOf(*sprite), copyOf(*sprite)};
  engine::Size size = button->contentSize();
  engine::Vec2 at = button->position();
  for (int i = 0; i < 3; ++i) {
    if (!states[i]) continue;
    states[i]->setCascadeColorEnabled(true);
    states[i]->setCascadeOpacityEnabled(true);
    engine::SpritePtr& decoration = decorations[i];
    states[i]->addChild(decoration, decoration->localZOrder());
    // Keeping the place turns a position beside the button into one inside its image: with the
    // button at x 300 and 100 wide, a sprite at 320 lands at 320 + 50 - 300 = 70, still 20 right
    // of the centre. dx and dy are not used then.
    if (keepPlace) {
      decoration->setPosition(decoration->position() +
                              engine::Vec2(size.width / 2 - at.x, size.height / 2 - at.y));
    } else {
      decoration->setPosition(size.width / 2 + dx, size.height / 2 + dy);
    }
  }
}

int GlobalVar::getRandom(int min, int max) { return engine::random::intInRange(min, max); }
