/*
 * Builds a small model of the running application from its trace events and, after each step,
 * compares it with the live engine singletons, the audio manager and the settings file on disk.
 * observe() feeds the model with the sounds under way, the count of scene changes and the moment a
 * scene started running; check() then goes through the checks in a fixed order and returns the
 * first problem as a sentence, or nothing. startStep() has to come before a step's events, because
 * it empties the list of sounds that a scene change within that step hands over to the new scene.
 */
#include "tools/monkey/invariants.h"

#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/io/settings_format.h"
#include "engine/io/settings_store.h"
#include "engine/io/texture_cache.h"
#include "engine/scene/director.h"
#include "services/audio/quelto_audio.h"

namespace monkey {

namespace {

// Frames a new scene runs before the effects of the last one must have ended (0.2 s).
constexpr uint64_t kLeftoverFrames = 12;

// Above what any scene of the book holds (about 60 nodes; 11 sounds at once on page 4 with all
// seven characters acting, a voice line and the background; 200 pictures after a long run), so
// that only growth without bound trips them; pile-ups of sounds are caught in seconds.
constexpr size_t kMaxNodes = 5000;
constexpr size_t kMaxSounds = 16;
constexpr size_t kMaxPictures = 1000;
// Sounds count towards their bound once they have played this long (0.5 s): a burst of taps
// sounds as many clicks at once, but each ends by itself within a few frames; sounds that pile
// up are the ones that last.
constexpr uint64_t kLastingFrames = 30;

// Counts the node itself and, by recursion, all its descendants. Null counts as 0, so
// checkBounds() can pass a transition's scenes without testing them first.
size_t nodesUnder(const engine::Node* node) {
  if (node == nullptr) return 0;
  size_t count = 1;
  for (const engine::NodePtr& child : node->children()) count += nodesUnder(child.get());
  return count;
}

bool finite(engine::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool finite(const engine::Node& n) {
  engine::Size size = n.contentSize();
  return finite(n.position()) && finite(n.anchorPoint()) && std::isfinite(size.width) &&
         std::isfinite(size.height) && std::isfinite(n.scaleX()) && std::isfinite(n.scaleY()) &&
         std::isfinite(n.rotation());
}

// "Sprite 'name' (tag 3) in Layer 'SceneMenu' in Scene"
std::string describe(const engine::Node& node) {
  // Climbs from the node to the root, so the text starts with the node at fault and ends with the
  // outermost parent.
  std::string out;
  for (const engine::Node* n = &node; n != nullptr; n = n->parent()) {
    if (!out.empty()) out += " in ";
    out += n->typeName();
    if (!n->name().empty()) out += " '" + n->name() + "'";
    if (n->tag() != engine::kInvalidTag) out += " (tag " + std::to_string(n->tag()) + ")";
  }
  return out;
}

// Tests a parent before its children and stops at the first hit, so when both are bad the parent
// is the one named.
const engine::Node* firstNonFinite(const engine::Node& node) {
  if (!finite(node)) return &node;
  for (const engine::NodePtr& child : node.children()) {
    if (const engine::Node* bad = firstNonFinite(*child)) return bad;
  }
  return nullptr;
}

std::optional<std::string> nonFiniteNode(const engine::Scene* scene) {
  if (scene == nullptr) return std::nullopt;
  const engine::Node* bad = firstNonFinite(*scene);
  if (bad == nullptr) return std::nullopt;
  std::ostringstream out;
  out << "a node has a non-finite geometry: " << describe(*bad) << " at (" << bad->position().x
      << ", " << bad->position().y << "), scale (" << bad->scaleX() << ", " << bad->scaleY()
      << "), rotation " << bad->rotation() << ", anchor (" << bad->anchorPoint().x << ", "
      << bad->anchorPoint().y << "), size " << bad->contentSize().width << "x"
      << bad->contentSize().height;
  return out.str();
}

// Gives nothing only when the file cannot be opened. An empty file gives an empty string, and it
// is then up to the settings parser to accept or refuse it.
std::optional<std::string> readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return std::move(out).str();
}

}  // namespace

Invariants::Invariants(std::string settingsPath) : settingsPath_(std::move(settingsPath)) {}

void Invariants::observe(const nlohmann::json& event) {
  const std::string kind = event.value("ev", "");
  if (kind == "replace") {
    ++sceneChanges_;
    // Sounds played earlier in this step move to the new count. With the count at 3, a sound
    // played just before the change is stored with 3 and becomes 4 here, so checkLeftoverEffects()
    // takes it for the new scene's; one from an earlier step stays at 3 and is reported if it
    // lasts. The lookup uses find() because a sound may have ended within the step, and operator[]
    // would bring it back.
    for (int id : playedThisStep_) {
      if (auto it = sounds_.find(id); it != sounds_.end()) it->second.scene = sceneChanges_;
    }
  } else if (kind == "running") {
    // Freezes the count as it is now, so that changes asked for before the check is due do not
    // make this scene's own sounds look old. A further "running" event replaces a check still
    // pending.
    startedRunning_ = sceneChanges_;
    leftoverCheckFrame_ = engine::Director::instance().frameNumber() + kLeftoverFrames;
    runningName_ = event.value("name", "");
  } else if (kind == "audio") {
    const std::string op = event.value("op", "");
    const int id = event.value("id", -1);
    if (op == "play") {
      sounds_[id] = Sound{event.value("file", ""), event.value("loop", false), sceneChanges_,
                          engine::Director::instance().frameNumber()};
      playedThisStep_.push_back(id);
    } else if (op == "stop") {
      sounds_.erase(id);
    } else if (op == "end") {
      sounds_.erase(id);
      // Remembered apart from sounds that were stopped: checkTrackedSounds() accepts a music id
      // unknown to the player only if that music ended by itself.
      endedByThemselves_.insert(id);
    }
  }
}

std::optional<std::string> Invariants::check() {
  // The application has ended: its player has let every sound go, and nothing is on screen.
  if (engine::Director::instance().hasEnded()) return checkSettingsFile();
  // The order matters for the sounds: checkTrackedSounds() records the current music id, which
  // checkLeftoverEffects() then leaves out.
  if (auto problem = checkScene()) return problem;
  if (auto problem = checkTrackedSounds()) return problem;
  if (auto problem = checkLeftoverEffects()) return problem;
  if (auto problem = checkBounds()) return problem;
  return checkSettingsFile();
}

std::optional<std::string> Invariants::checkBounds() const {
  engine::Director& director = engine::Director::instance();
  // During a transition both scenes are held at once, so the bound applies to their sum.
  size_t nodes = director.transition() ? nodesUnder(director.transition()->inScene()) +
                                             nodesUnder(director.transition()->outScene())
                                       : nodesUnder(director.runningScene());
  if (nodes > kMaxNodes) return std::to_string(nodes) + " nodes on screen";
  const uint64_t frame = director.frameNumber();
  size_t lasting = 0;
  // Each comparison adds 0 or 1. A sound started at frame 100 counts from frame 130 on.
  for (const auto& [id, sound] : sounds_) lasting += frame - sound.startFrame >= kLastingFrames;
  if (lasting > kMaxSounds) {
    return std::to_string(lasting) + " sounds playing or paused at once for 0.5 s or more";
  }
  size_t pictures = engine::TextureCache::instance().size();
  if (pictures > kMaxPictures) return std::to_string(pictures) + " pictures in the texture cache";
  return std::nullopt;
}

std::optional<std::string> Invariants::checkScene() const {
  engine::Director& director = engine::Director::instance();
  // While a transition runs, the incoming scene must exist and have entered. The outgoing one may
  // be null, which nonFiniteNode() passes, and is checked for its geometry only.
  if (engine::TransitionScene* t = director.transition()) {
    if (t->inScene() == nullptr) return "a transition runs without an incoming scene";
    if (!t->inScene()->isRunning()) return "the incoming scene of a transition has not entered";
    if (auto problem = nonFiniteNode(t->inScene())) return problem;
    return nonFiniteNode(t->outScene());
  }
  engine::Scene* scene = director.runningScene();
  if (scene == nullptr) return "no scene is running and no transition is under way";
  if (!scene->isRunning()) return "the running scene has not entered";
  return nonFiniteNode(scene);
}

std::optional<std::string> Invariants::checkTrackedSounds() {
  std::set<int> seen;
  for (int id : QueltoAudio::_EffectsID) {
    // insert() reports false for an id already in the set, which is how a double entry shows.
    if (!seen.insert(id).second) {
      return "effect id " + std::to_string(id) + " is tracked twice by the audio manager";
    }
    if (!engine::AudioPlayer::isKnown(id)) {
      return "the audio manager tracks effect id " + std::to_string(id) +
             ", which the audio player no longer knows";
    }
  }
  const int music = QueltoAudio::_MusicID;
  // -1 stands for no music, so there is nothing to look up.
  if (music == -1) return std::nullopt;
  // Ids are added and not removed, so music that has since been replaced by another is still
  // exempt from the leftover check.
  musicIds_.insert(music);
  // A music that does not loop keeps its id after it has ended by itself.
  if (!engine::AudioPlayer::isKnown(music) && !endedByThemselves_.contains(music)) {
    return "the audio manager's music id " + std::to_string(music) +
           " is no longer known to the audio player";
  }
  return std::nullopt;
}

std::optional<std::string> Invariants::checkLeftoverEffects() {
  // Waits for the frame set by the last "running" event: a scene that started at frame 500 is
  // checked by the first call at frame 512 or later.
  if (!startedRunning_ || engine::Director::instance().frameNumber() < leftoverCheckFrame_) {
    return std::nullopt;
  }
  const uint64_t changes = *startedRunning_;
  // Cleared before the loop, so each start is checked once, whatever the outcome.
  startedRunning_.reset();
  for (const auto& [id, sound] : sounds_) {
    if (sound.scene >= changes || musicIds_.contains(id)) continue;
    // The model may still list a sound that the player has let go; the player has the last word on
    // whether it plays.
    if (!engine::AudioPlayer::isKnown(id)) continue;
    return "effect " + std::to_string(id) + " (" + sound.file + (sound.loop ? ", looping" : "") +
           "), started before the change to " + runningName_ + ", still plays 0.2 s after " +
           runningName_ + " started running";
  }
  return std::nullopt;
}

std::optional<std::string> Invariants::checkSettingsFile() {
  struct stat info {};
  // A missing file is fine until one has been seen, since settings may not have been written yet.
  // After that, its absence is a fault.
  if (::stat(settingsPath_.c_str(), &info) != 0) {
    if (settingsStamp_) return "the settings file " + settingsPath_ + " has disappeared";
    return std::nullopt;
  }
  // Time is folded into nanoseconds: 2 s and 5 ns give 2000000005. The inode tells apart a file
  // put in place of the old one even when size and time agree.
  FileStamp stamp{info.st_ino, info.st_size,
                  static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
  // An unchanged stamp spares reading and parsing after every frame. It also means the store is
  // compared with the file here only when the file has changed, so values not yet written raise
  // nothing.
  if (settingsStamp_ && *settingsStamp_ == stamp) return std::nullopt;
  settingsStamp_ = stamp;
  std::optional<std::string> text = readWhole(settingsPath_);
  // Stands as the reason when the file cannot be opened, as parse() is then not called.
  std::string why = "cannot be read";
  std::optional<engine::settings_format::Values> values;
  if (text) values = engine::settings_format::parse(*text, why);
  if (!values) return "the settings file " + settingsPath_ + " does not load: " + why;
  savedEntries_ = engine::settings_format::toJson(*values);
  return checkSaved();
}

// Compares the store with the entries last parsed, without reading the file again. Before any file
// has been seen those entries are an empty object, so an empty store passes.
std::optional<std::string> Invariants::checkSaved() {
  nlohmann::json inMemory = engine::SettingsStore::instance().entries();
  if (inMemory == savedEntries_) return std::nullopt;
  if (!settingsStamp_) return "the settings store holds " + inMemory.dump() + " but has no file";
  return "the settings store holds " + inMemory.dump() + " but its file holds " +
         savedEntries_.dump();
}

}  // namespace monkey
