/*
 * Creates the page's buttons, puts them at their layout places and gathers them in one menu. make
 * must run before addTo, which hands the menu to the layer. The places of the two switches depend
 * on whether the narration panel is shown, and come from the same layout call as the panel's own.
 */
#include "scenes/story/page/page_buttons.h"

#include "scenes/common/scene_sprites.h"
#include "scenes/story/page/page_layout.h"

namespace story {
namespace {

// The same picture when normal and pressed.
engine::ImageButtonPtr imageButton(const std::string& picture, engine::MenuItem::Callback cb) {
  return engine::ImageButton::create(scenes::sprite(picture), scenes::sprite(picture),
                                     scenes::sprite(picture), std::move(cb));
}

engine::ToggleButtonPtr toggleButton(const std::string& state0, const std::string& state1,
                                     engine::MenuItem::Callback cb) {
  // The inner buttons get no callback, so a press is reported once, by the toggle itself.
  return engine::ToggleButton::create(std::move(cb),
                                      {imageButton(state0, nullptr), imageButton(state1, nullptr)});
}

}  // namespace

void PageButtons::make(const Callback& callback, bool narationShown) {
  home_ = imageButton("ButtonHome.png", callback);
  next_ = imageButton("ButtonNext.png", callback);
  previous_ = imageButton("ButtonPrev.png", callback);
  voice_ = toggleButton("ButtonVoice1.png", "ButtonVoice2.png", callback);
  naration_ = toggleButton("ButtonNaration1.png", "ButtonNaration2.png", callback);

  const layout::NarrationPlaces& at = layout::narration(narationShown);
  home_->setPosition(layout::kHomeButton);
  previous_->setPosition(layout::kPreviousButton);
  next_->setPosition(layout::kNextButton);
  voice_->setPosition(at.voiceSwitch);
  naration_->setPosition(at.narationSwitch);
  // Matches the switch to the panel's starting state, so that the first tap moves it the right
  // way.
  naration_->setSelectedIndex(narationShown ? 1 : 0);
  home_->setName("ButtonHome");
  previous_->setName("ButtonPrev");
  next_->setName("ButtonNext");
  voice_->setName("ButtonVoice");
  naration_->setName("ButtonNaration");

  menu_ = engine::Menu::create({home_, previous_, next_, voice_, naration_});
  // With the menu at the origin, the buttons' positions count as layer coordinates.
  menu_->setPosition(0, 0);
}

void PageButtons::addTo(engine::Layer& layer) { layer.addChild(menu_, 1); }

}  // namespace story
