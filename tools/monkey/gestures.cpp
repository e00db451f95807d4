/*
 * Maps a kind of input to the script commands that perform it. gesture chooses the case, small
 * builders fill in one command each, and the point helpers draw positions from what is on screen,
 * falling back from a target to any point. The random choices all come from the caller's
 * generator, so adding, removing or reordering a draw changes what a seeded run does from there
 * on.
 */
#include "tools/monkey/gestures.h"

#include <algorithm>
#include <cmath>

#include "app/build_settings.h"

namespace monkey {

namespace {

constexpr int kFramesPerSecond = 60;

sim::Command command(sim::Op op) {
  sim::Command c;
  c.op = op;
  return c;
}

// Waits are chosen in frames but stored in seconds: 30 frames become 0.5.
sim::Command waitFrames(int frames) {
  sim::Command c = command(sim::Op::Wait);
  c.seconds = static_cast<double>(frames) / kFramesPerSecond;
  return c;
}

sim::Command at(sim::Op op, engine::Vec2 p) {
  sim::Command c = command(op);
  c.point = p;
  return c;
}

sim::Command withText(sim::Op op, std::string text) {
  sim::Command c = command(op);
  c.text = std::move(text);
  return c;
}

sim::Command key(engine::KeyCode k) {
  sim::Command c = command(sim::Op::Key);
  c.key = k;
  return c;
}

// Both ends are included, so an index range must end at size - 1.
int uniformInt(std::mt19937_64& rng, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(rng);
}

float uniform(std::mt19937_64& rng, float low, float high) {
  return std::uniform_real_distribution<float>(low, high)(rng);
}

bool chance(std::mt19937_64& rng, double p) { return std::bernoulli_distribution(p)(rng); }

// Whole design points keep the scripts readable.
engine::Vec2 pointIn(const engine::Rect& r, std::mt19937_64& rng) {
  return {std::round(uniform(rng, r.minX(), r.maxX())),
          std::round(uniform(rng, r.minY(), r.maxY()))};
}

// Now and then a little off the visible area, where no device reports a touch.
engine::Vec2 randomPoint(const Screen& s, std::mt19937_64& rng) {
  engine::Rect area = s.visible;
  if (chance(rng, 0.03)) {
    // Grown by 40 points on each side: an area of 1024 by 768 then runs from -40 to 1064 and from
    // -40 to 808. Most points drawn from it still fall inside the visible part.
    area = {area.minX() - 40, area.minY() - 40, area.size.width + 80, area.size.height + 80};
  }
  return pointIn(area, rng);
}

// A point on a target (a box clipped to the visible area), or anywhere when none is on screen.
engine::Vec2 targetPoint(const Screen& s, std::mt19937_64& rng) {
  if (s.targets.empty()) return randomPoint(s, rng);
  const engine::Rect& box = s.targets[uniformInt(rng, 0, static_cast<int>(s.targets.size()) - 1)];
  float minX = std::max(box.minX(), s.visible.minX());
  float maxX = std::min(box.maxX(), s.visible.maxX());
  float minY = std::max(box.minY(), s.visible.minY());
  float maxY = std::min(box.maxY(), s.visible.maxY());
  // A target wholly outside the visible area leaves the clipped range inverted, which the random
  // distribution does not accept.
  if (minX > maxX || minY > maxY) return randomPoint(s, rng);
  return pointIn({minX, minY, maxX - minX, maxY - minY}, rng);
}

// The touch goes down at from and up at to, with one to eight moves along the straight line
// between them.
std::vector<sim::Command> drag(engine::Vec2 from, engine::Vec2 to, std::mt19937_64& rng) {
  std::vector<sim::Command> out{at(sim::Op::Down, from)};
  int moves = uniformInt(rng, 1, 8);
  for (int i = 1; i <= moves; ++i) {
    // One move in five, on average, follows the command before it without a wait.
    if (chance(rng, 0.8)) out.push_back(waitFrames(uniformInt(rng, 1, 4)));
    // With 4 moves f is 0.25, 0.5, 0.75 and 1, so the last move reaches the end point before the
    // touch goes up. Starting at 0 would only repeat the starting point.
    float f = static_cast<float>(i) / static_cast<float>(moves);
    engine::Vec2 p = from + (to - from) * f;
    out.push_back(at(sim::Op::Move, {std::round(p.x), std::round(p.y)}));
  }
  out.push_back(at(sim::Op::Up, to));
  return out;
}

// Addresses a web view may report: the page it loads, other pages of the same site, the link
// that closes the page, and addresses that have nothing to do with it.
std::string webAddress(const Screen& s, std::mt19937_64& rng) {
  const std::string site(build_settings::kAppsSiteUrl);
  const std::string exitScheme(build_settings::kMoreAppsExitScheme);
  // Cases 0 and 1 share a branch, so the last address asked for comes up a third of the time and
  // each other branch a sixth. Before any address has been asked for, that third goes to the
  // site's root.
  switch (uniformInt(rng, 0, 5)) {
    case 0:
    case 1:
      if (!s.lastWebAddress.empty()) return s.lastWebAddress;
      return site + "/";
    case 2:
      return site + "/app/" + std::to_string(uniformInt(rng, 1, 99));
    case 3:
      return exitScheme + "close";
    case 4:
      return "about:blank";
    default:
      return "https://example.org/page?q=" + std::to_string(uniformInt(rng, 0, 9999));
  }
}

}  // namespace

std::vector<sim::Command> gesture(Kind kind, const Screen& s, std::mt19937_64& rng) {
  switch (kind) {
    case Kind::Tap:
      return {at(sim::Op::Tap, randomPoint(s, rng))};
    case Kind::Button:
      return {at(sim::Op::Tap, targetPoint(s, rng))};
    case Kind::Mash: {
      engine::Vec2 p = targetPoint(s, rng);
      // The parentheses choose the constructor that takes a count and a value: two to six copies
      // of one tap, all on the same point. Braces would not mean the same.
      return std::vector<sim::Command>(uniformInt(rng, 2, 6), at(sim::Op::Tap, p));
    }
    case Kind::Drag:
      return drag(randomPoint(s, rng), randomPoint(s, rng), rng);
    case Kind::Guide:
      // The session asks for guided input itself; here it is a tap on a button.
      return {at(sim::Op::Tap, targetPoint(s, rng))};
    case Kind::ButtonDrag:
      // Half of these drags aim at a target, which may be the one they started from, and the rest
      // at any point.
      return drag(targetPoint(s, rng), chance(rng, 0.5) ? targetPoint(s, rng) : randomPoint(s, rng),
                  rng);
    case Kind::Back:
      return {key(engine::KeyCode::Back)};
    case Kind::Menu:
      return {key(engine::KeyCode::Menu)};
    case Kind::OtherKey:
      return {key(engine::KeyCode::Other)};
    case Kind::Background:
      return {command(sim::Op::Background)};
    case Kind::Foreground:
      return {command(sim::Op::Foreground)};
    case Kind::JavaPaused:
      return {command(sim::Op::JavaPaused)};
    case Kind::JavaResumed:
      return {command(sim::Op::JavaResumed)};
    case Kind::JavaCopied:
      // The number varies the path from one report to the next, with repeats possible.
      return {withText(sim::Op::JavaCopied, "/sdcard/Pictures/nolu " +
                                                std::to_string(uniformInt(rng, 1, 999)) + ".png")};
    case Kind::WebStart:
      return {withText(sim::Op::WebStart, webAddress(s, rng))};
    case Kind::WebFinish:
      return {withText(sim::Op::WebFinish, webAddress(s, rng))};
    case Kind::WebFail:
      return {withText(sim::Op::WebFail, webAddress(s, rng))};
    case Kind::Wait:
      return {waitFrames(uniformInt(rng, 1, 30))};
    case Kind::Linger:
      // Half a second to 3 seconds, 30 to 180 frames; Wait above stops at 30 frames, and Idle
      // below takes 5 to 30 seconds.
      return {waitFrames(uniformInt(rng, kFramesPerSecond / 2, 3 * kFramesPerSecond))};
    case Kind::Idle:
      return {waitFrames(uniformInt(rng, 5 * kFramesPerSecond, 30 * kFramesPerSecond))};
  }
  // Reached only by a value that no case handles, which gives no commands. A new kind needs a case
  // above, or it does nothing.
  return {};
}

}  // namespace monkey
