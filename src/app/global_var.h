// Process-wide state shared between scenes, the wrappers of the host bridge, and small node and
// random helpers. One class; its definitions live by subsystem:
//   globals            src/app/global_var.cpp
//   jni* wrappers      src/bridge/global_var_jni.cpp
//   node/random helpers src/ui/global_var_helpers.cpp
// Nothing here is saved: a new process starts from the initial values.
#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/node.h"
#include "engine/nodes/sprite.h"

class GlobalVar {
 public:
  // --- the result of a mini-game, read by the result scene (all start at 0) ---
  static int resultsGame;   // which game, 1..4
  static int resultsScore;  // score of the run
  static int resultsStar;   // stars earned, 0..5
  static int resultsType;   // 0: verdict picture, score hidden; 1: score shown
  // Language of the narration voices and of the more-apps page: 0 Indonesian, 1 English.
  static int language;  // 0

  // Screen geometry recorded at launch: the visible window size in design points, and the margin
  // between it and the 1024 x 768 design rectangle on each side, ((w - 1024) / 2, (h - 768) / 2).
  static engine::Size winSize;
  static engine::Vec2 relativeSize;

  // --- host bridge (src/bridge) ---
  // The store's rating page, the maker's other titles, a mail to the maker (Java side).
  static void jniShowRate();
  static void jniShowMore();
  static void jniShowMail();
  // Opens the address with the platform (browser, or the application registered for it).
  static void jniShowUrl(const std::string& url);
  // The maker's social-network page (a build setting).
  static void jniShowFB();
  // Releases the audio player and asks the engine to end the application.
  static void jniExitApp();

  // --- node and random helpers (src/ui) ---
  // Changes the anchor point without moving the node's picture.
  static void setAnchor(engine::Node* node, engine::Vec2 anchor);
  // Adds node to parent, then moves it by (parent width / 2 + dx, parent height / 2 + dy) from
  // its position before the call: a node at (0, 0) ends at the parent's centre plus (dx, dy).
  static void addChildFromParent(const engine::NodePtr& node, engine::Node* parent, float dx,
                                 float dy);
  // Puts a decoration picture on the normal, selected and disabled pictures of an image button
  // (two copies of sprite are made), so a pressed button shows it gray and shrunk too. keepPlace:
  // the decoration stays where it was on screen relative to the button; otherwise it is placed at
  // the button's centre plus (dx, dy).
  static void addChildNodeToButton(const engine::SpritePtr& sprite, engine::ImageButton* button,
                                   bool keepPlace, float dx, float dy);
  // Uniform integer in [min, max], both included, from the engine's shared random generator.
  static int getRandom(int min, int max);
};
