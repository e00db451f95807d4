// One step of a character animation, as the page tables write them:
// "sound sRaja; wait 0.2; 3 × [move (0, -5) in 0.2; move (0, 5) in 0.2]".
#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace story {

enum class StepKind {
  Turn,       // turn a in t: rotate by a degrees (clockwise)
  Move,       // move (dx, dy) in t
  Jump,       // jump (dx, dy) in t with n hops of height h
  Wait,       // wait t
  Place,      // place (x, y)
  Rotation,   // rotation a: set the rotation at once
  FadeIn,     // fade in t
  FadeOut,    // fade out t
  Scale,      // scale s in t
  FlipOn,     // mirror the picture vertically
  FlipOff,    // undo the mirroring
  Frames,     // frames (d s each): the part's sheet shows cell 1, 1, 1, 0
  Together,   // together { a | b }: branches in parallel
  Repeat,     // k × [ ... ] or k × step
  EaseIn,     // ease-in r { step }
  EaseOut,    // ease-out r { step }
  BounceOut,  // bounce-out { step }
  Sound,      // sound sX: the page's sound operation
  Done,       // the character's finish operation
};

struct Step;
using Steps = std::vector<Step>;

struct Step {
  StepKind kind = StepKind::Wait;
  float time = 0;               // seconds of a timed step; the frame delay of Frames
  float amount = 0;             // degrees, scale, ease rate or the rotation set
  engine::Vec2 point;           // offset of Move and Jump, position of Place
  float height = 0;             // hop height of Jump
  int count = 0;                // hops of Jump, times of Repeat
  std::string name;             // sound operation of Sound
  std::vector<Steps> branches;  // Together: its branches; Repeat and eases: the one body
};

// How long the steps take when run one after another.
float durationOf(const Steps& steps);
float durationOf(const Step& step);

// Where the step "done" ends, counted from the start of the steps; negative without one.
float doneTime(const Steps& steps);

// The sound operations the steps call, in the order they are written.
std::vector<std::string> soundsOf(const Steps& steps);

}  // namespace story
