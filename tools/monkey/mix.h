// The kinds of input the monkey sends and how often each comes: a weight per kind, settable
// from the command line as "name=weight,name=weight" (kinds not named keep their weight).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace monkey {

enum class Kind {
  Tap,          // a tap at a random point of the visible area
  Button,       // a tap inside the box of a visible picture or button
  Mash,         // several taps on one button within the same frame
  Drag,         // down, a few moves, up, between random points
  ButtonDrag,   // a drag that starts on a button
  Guide,        // what only someone who reads the screen does (the parental gate's answer)
  Back,         // the device's back key
  Menu,         // the menu key
  OtherKey,     // any other key
  Background,   // the engine's enter-background callback
  Foreground,   // the engine's enter-foreground callback
  JavaPaused,   // the Java side reports the activity paused
  JavaResumed,  // and resumed
  JavaCopied,   // a file was copied
  WebStart,     // the web view starts loading an address
  WebFinish,    // has loaded it
  WebFail,      // failed to load it
  Wait,         // 1 to 30 frames
  Linger,       // 0.5 to 3 s
  Idle,         // 5 to 30 s: long enough for timelines to end
};

inline constexpr size_t kKindCount = static_cast<size_t>(Kind::Idle) + 1;

const char* kindName(Kind kind);
// Touches and keys: what a device delivers only while the application is on screen.
bool isTouchOrKey(Kind kind);

class Mix {
 public:
  Mix();  // the default mix
  // Applies "name=weight,..."; false with a message naming the bad part.
  bool apply(std::string_view mixText, std::string& error);
  double weight(Kind kind) const { return weights_[static_cast<size_t>(kind)]; }
  Kind draw(std::mt19937_64& rng);
  // "tap=12,button=30,...", every kind in order.
  std::string describe() const;

 private:
  std::array<double, kKindCount> weights_;
  std::discrete_distribution<size_t> pick_;
};

}  // namespace monkey
