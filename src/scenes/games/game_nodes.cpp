/*
 * Builds the nodes that the games share and sets their fixed look, leaving to the caller only what
 * differs, such as text, position or callback. Except for the home button, which joins its parent
 * here, the caller adds the node itself.
 */
#include "scenes/games/game_nodes.h"

#include "engine/io/texture_cache.h"
#include "scenes/common/scene_sprites.h"

namespace games {

engine::SpritePtr fileSprite(const std::string& path) {
  if (auto sprite = engine::Sprite::create(path)) return sprite;
  auto blank = engine::Sprite::create();
  // The path as name tells which file was missing.
  blank->setName(path);
  return blank;
}

engine::LabelPtr panelLabel(const std::string& text, engine::TextHAlign align) {
  auto label = engine::Label::createWithTTF(text, "fonts/MarkerFelt.ttf", 40, engine::Size(120, 96),
                                            align, engine::TextVAlign::Center);
  label->setColor(engine::Color3B::black());
  return label;
}

engine::ImageButton* addHomeButton(engine::Node* parent, engine::Vec2 pos,
                                   engine::MenuItem::Callback callback) {
  auto button =
      engine::ImageButton::create(scenes::sprite("ButtonHome.png"),
                                  scenes::sprite("ButtonHome.png"), nullptr, std::move(callback));
  button->setPosition(pos);
  button->setName("ButtonHome");
  auto menu = engine::Menu::create({button});
  // With the menu at the origin, the button's position counts directly in parent's coordinates.
  menu->setPosition(0, 0);
  parent->addChild(menu);
  // The raw pointer is valid only while the menu keeps the button.
  return button.get();
}

engine::ParticlesPtr starBurst(const std::string& texturePath, engine::Vec2 pos) {
  auto burst = engine::Particles::create(engine::ParticlePreset::RadialBurst, 250);
  burst->setDuration(1);
  burst->setEmissionRate(250.0f / 4);
  burst->setEmitterMode(engine::EmitterMode::Gravity);
  burst->setGravity(engine::Vec2(0, 0));
  burst->setLife(1);
  // Lives range from 0 to 2 s, so particles can outlast the emission.
  burst->setLifeVar(1);
  burst->setSpeed(150);
  burst->setSpeedVar(10);
  burst->setRadialAccel(-60);
  burst->setTangentialAccel(15);
  burst->setAngle(90);
  // A spread of 360 around 90 covers the full circle.
  burst->setAngleVar(360);
  burst->setStartSize(30);
  burst->setStartSizeVar(10);
  burst->setEndSize(engine::Particles::kStartSizeEqualToEndSize);
  burst->setTexture(engine::TextureCache::instance().addImage(texturePath));
  burst->setPosition(pos);
  burst->setAutoRemoveOnFinish(true);
  return burst;
}

}  // namespace games
