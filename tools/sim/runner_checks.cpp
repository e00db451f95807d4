// The runner's commands that wait on, find and check the application's state.
#include <cmath>
#include <cstdio>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "tools/sim/runner.h"
#include "tools/sim/scene_probe.h"

namespace sim {

namespace {

// Carries out the commands that wait for, find or check scenes, nodes and sounds. Waits test a
// condition between single frames, checks compare the state of the moment, and both end in judge,
// which records the result and counts a failure. tapNode differs: a node it cannot find is an
// error that ends the script. Knowledge of sounds comes from the host's events through catchUp,
// which therefore runs before a sound is judged. The helpers at the top word what was found
// instead.
std::string decimals(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", v);
  return text;
}

std::string pointText(engine::Vec2 p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%g, %g)", p.x, p.y);
  return text;
}

// A picture named by its path as loaded ("gfx/Title.png") or by its end from a folder on
// ("Title.png", "SceneGame02/Help.png").
bool sameFile(const std::string& loaded, const std::string& named) {
  if (loaded == named) return true;
  // The slash before the match rules out part of a file name: for "gfx/Title.png", "Title.png"
  // matches and "itle.png" does not.
  return loaded.size() > named.size() &&
         loaded.compare(loaded.size() - named.size(), named.size(), named) == 0 &&
         loaded[loaded.size() - named.size() - 1] == '/';
}

std::string joined(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
  return out;
}

// The last few sounds started, for a message.
std::string lastStarted(const std::vector<std::string>& files) {
  constexpr size_t kShown = 8;
  if (files.size() <= kShown) return joined(files);
  // With ten files this gives "2 more, then" and the last eight.
  return std::to_string(files.size() - kShown) + " more, then " +
         joined({files.end() - static_cast<long>(kShown), files.end()});
}

// What the node shows of each property the check asks about; empty when all match.
std::string mismatches(const engine::OnScreen& n, const NodeCheck& check) {
  // Properties that match are listed beside those that do not, so the message shows all that was
  // asked. A check that asks for nothing passes as soon as the node is found.
  std::vector<std::string> found;
  bool wrong = false;
  if (check.visible) {
    wrong |= n.visible != *check.visible;
    found.emplace_back(n.visible ? "visible" : "hidden");
  }
  if (check.text) {
    const auto* label = dynamic_cast<const engine::Label*>(n.node);
    // A node that is not a label fails whatever text is asked for, and the message gives its type.
    wrong |= !label || label->string() != *check.text;
    found.push_back(label ? "text \"" + label->string() + "\""
                          : std::string("no text (a ") + n.node->typeName() + ")");
  }
  if (check.pos) {
    const engine::Vec2 at = n.node->position();
    // Each axis is compared by itself and the tolerance is inclusive: with 0.5, a node at x 10.5
    // still matches 10.
    wrong |= std::abs(at.x - check.pos->x) > check.tolerance ||
             std::abs(at.y - check.pos->y) > check.tolerance;
    found.push_back("pos " + pointText(at));
  }
  if (check.file) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(n.node);
    const engine::TexturePtr texture = sprite ? sprite->texture() : nullptr;
    wrong |= !texture || !sameFile(texture->path, *check.file);
    found.push_back(texture ? "file " + texture->path
                            : std::string("no picture (a ") + n.node->typeName() + ")");
  }
  return wrong ? joined(found) : std::string();
}

}  // namespace

void Runner::catchUp() {
  const std::vector<nlohmann::json>& events = host_.events();
  if (events.size() < watched_) watched_ = 0;  // cleared by someone else
  // watched_ moves on with each event, so calling this again does not count a sound twice.
  for (; watched_ < events.size(); ++watched_) sounds_.observe(events[watched_]);
}

void Runner::judge(const Command& c, bool ok, const std::string& found) {
  nlohmann::json event = {{"ev", "expect"}, {"ok", ok}, {"what", scriptLine(c)}};
  if (!ok) {
    event["found"] = found;
    ++failed_;
  }
  host_.record(std::move(event));
}

bool Runner::waitFor(const std::function<bool()>& done, double seconds) {
  // The condition is tested before the first frame and again after the last: a wait of two frames
  // looks up to three times, and one of 0 seconds looks once. The end of the run also stops the
  // wait.
  const int64_t last = host_.frames() + framesFor(seconds);
  while (!done()) {
    if (host_.frames() >= last || finished()) return false;
    host_.advanceFrames(1);
  }
  return true;
}

void Runner::untilScene(const Command& c) {
  const bool ok = waitFor([&c] { return runningSceneName() == c.text; }, c.seconds);
  judge(c, ok, whatIsRunning() + " after " + decimals(c.seconds) + " s");
}

void Runner::untilNode(const Command& c) {
  std::string problem;
  const bool ok = waitFor(
      [&] {
        NodeMatch m = findNode(c.node, true);
        // Overwritten on each try, so the message gives the reason of the last one.
        problem = m.problem;
        return m.found.has_value();
      },
      c.seconds);
  judge(c, ok, problem + " after " + decimals(c.seconds) + " s");
}

bool Runner::tapNode(const Command& c, std::string& error) {
  NodeMatch m = findNode(c.node, true);
  if (!m.found) {
    error = "tap-node: " + m.problem;
    return false;
  }
  const engine::Rect& shown = m.found->shown;
  // The middle of the rectangle as shown: a left edge at 100 and a width of 40 give x 120.
  tap({shown.minX() + shown.size.width / 2, shown.minY() + shown.size.height / 2});
  return true;
}

void Runner::expect(const Command& c) {
  // run catches up after each line, but a caller that uses execute alone relies on this call.
  catchUp();
  switch (c.op) {
    case Op::ExpectScene:
      judge(c, runningSceneName() == c.text, whatIsRunning());
      break;
    case Op::ExpectNode: {
      // Hidden nodes are searched too, since a check may ask for a hidden one.
      NodeMatch m = findNode(c.node, false);
      const std::string found = m.found ? mismatches(*m.found, c.check) : m.problem;
      judge(c, found.empty(), found);
      break;
    }
    case Op::ExpectPlayed: {
      // With a time window the starts are taken back from the host's clock: at 12 s, a window of 5
      // s begins at 7 s. Without one, those since the previous expectation count.
      const std::vector<SoundWatch::Start> starts =
          c.within ? sounds_.startsSince(static_cast<double>(host_.frames()) / kFramesPerSecond -
                                         c.seconds)
                   : sounds_.startsAfter(mark_);
      std::vector<std::string> files;
      bool ok = false;
      for (const SoundWatch::Start& s : starts) {
        // The loop does not stop at a match, because files feeds the message with all the starts.
        ok |= SoundWatch::sameSound(s.file, c.text);
        files.push_back(s.file);
      }
      judge(c, ok, files.empty() ? "no sound started" : "started: " + lastStarted(files));
      break;
    }
    // Only Op::ExpectSilent gets here, as execute sends no other command without a case above.
    default: {
      const std::vector<std::string> playing = sounds_.playing();
      judge(c, playing.empty(), "playing: " + joined(playing));
      break;
    }
  }
  // Scene and node checks move the mark as well, so a sound started before one of them no longer
  // counts for a later played check without a window.
  mark_ = sounds_.seen();
}

}  // namespace sim
