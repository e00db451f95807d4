// What every scene class shares, in one include. A scene class derives from engine::Layer and
// follows one shape:
//
//   class SceneX : public engine::Layer {
//    public:
//     static engine::ScenePtr scene();            // scenes::makeScene<SceneX>()
//     bool init() override;                       // Layer::init(), logScreen, nodes,
//                                                 // listenToTouches/listenToKeys, flags, opening
//     bool onTouchBegan(engine::Touch*, engine::Event*) override;
//     ...
//     void playOpening();   // frozen := true, entrance, then waitThen(length, afterOpening)
//     void afterOpening();  // frozen := false, the scene is live
//     void playClosing();   // frozen := true, exit, then waitThen(length, afterClosing)
//     void afterClosing();  // stop actions and effects, scenes::replaceScene(next, ...)
//    private:
//     bool frozen_ = false;  // the freeze flag: no touch is claimed while it is set
//   };
//   NOLU_REGISTER_SCENE(SceneX);                   // in scene_x.cpp
#pragma once

#include "scenes/common/scene_actions.h"
#include "scenes/common/scene_change.h"
#include "scenes/common/scene_factory.h"
#include "scenes/common/scene_input.h"
#include "scenes/common/scene_registry.h"
#include "scenes/common/scene_sprites.h"
