#include "scenes/story/page/page_cast.h"

#include <algorithm>

#include "engine/base/log.h"
#include "scenes/story/steps/step_actions.h"
#include "scenes/story/steps/step_parser.h"

namespace story {
namespace {

const BoundCharacter* byName(const BoundPage& page, const std::string& name) {
  for (const BoundCharacter& c : page.characters) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

// The character after `name` in the closed cycle; null when `name` is not in it.
const BoundCharacter* nextInCycle(const BoundPage& page, const std::string& name) {
  const std::vector<std::string>& cycle = page.page.cycle;
  auto at = std::find(cycle.begin(), cycle.end(), name);
  if (at == cycle.end()) return nullptr;
  ++at;
  return byName(page, at == cycle.end() ? cycle.front() : *at);
}

bool hasSound(const BoundPage& page, const std::string& name) {
  for (const BoundSound& s : page.sounds) {
    if (s.name == name) return true;
  }
  return false;
}

// What would leave a character silent or busy for ever: a sound the page does not have, or a
// finish that runs never or more than once.
void reportFaults(const BoundPage& page, const BoundCharacter& c, const std::vector<Steps>& all) {
  int finishes = 0;
  for (const Steps& steps : all) {
    finishes += doneTime(steps) >= 0;
    for (const std::string& sound : soundsOf(steps)) {
      if (!hasSound(page, sound)) {
        engine::log("SceneRead%02d %s: no sound operation %s", page.page.number, c.name.c_str(),
                    sound.c_str());
      }
    }
  }
  if (finishes != 1) {
    engine::log("SceneRead%02d %s: %d sequences end with done, not one", page.page.number,
                c.name.c_str(), finishes);
  }
}

}  // namespace

void PageCast::make(const BoundPage& page, const PageParts& parts, SoundHook sound) {
  parts_ = &parts;
  sound_ = std::move(sound);
  actors_.clear();
  for (const BoundCharacter& c : page.characters) {
    Actor actor{&c, true, {}, nextInCycle(page, c.name)};
    std::vector<Steps> all;
    for (const PartSteps& ps : c.animation) {
      ParsedSteps parsed = parseSteps(ps.steps);
      engine::Sprite* sprite = parts.find(ps.part);
      if (!parsed.ok()) {
        engine::log("SceneRead%02d %s, %s: %s", page.page.number, c.name.c_str(), ps.part.c_str(),
                    parsed.error.c_str());
      } else if (!sprite) {
        engine::log("SceneRead%02d %s: no part %s", page.page.number, c.name.c_str(),
                    ps.part.c_str());
      } else {
        all.push_back(parsed.steps);
        actor.motions.push_back({sprite, ps.part, std::move(parsed.steps)});
      }
    }
    reportFaults(page, c, all);
    actors_.push_back(std::move(actor));
  }
  first_ = page.page.cycle.empty() ? nullptr : byName(page, page.page.cycle.front());
  for (const std::string& name : page.page.cycle) {
    if (!byName(page, name)) {
      engine::log("SceneRead%02d: the cycle names no character %s", page.page.number, name.c_str());
    }
  }
}

const BoundCharacter* PageCast::hitTest(engine::Vec2 point) const {
  for (const Actor& a : actors_) {
    if (a.ready && a.character->hit.contains(point)) return a.character;
  }
  return nullptr;
}

void PageCast::animate(const std::string& character) {
  Actor* a = actor(character);
  if (!a) return;
  a->ready = false;
  for (const Motion& m : a->motions) {
    StepHooks hooks{sound_, a->character->finish, [this, part = m.part](float delay) {
                      return parts_->sheetFrames(part, delay);
                    }};
    m.sprite->runAction(toAction(m.steps, hooks));
  }
}

void PageCast::finish(const std::string& character, bool autoPlay) {
  Actor* a = actor(character);
  if (!a) return;
  a->ready = true;
  if (!autoPlay) return;
  // A tap in auto-play starts a second chain beside the first (page 4). A chain that comes to a
  // character another chain keeps busy passes over it to the next ready one of the cycle (in
  // the end the one that has just finished): restarting a busy character would stack its
  // sequences and sounds, without bound however fast the child taps.
  const BoundCharacter* next = a->next;
  for (size_t passed = 0; next != nullptr && passed < actors_.size(); ++passed) {
    const Actor* n = actor(next->name);
    if (n == nullptr) return;
    if (n->ready) {
      next->playAnim();
      return;
    }
    next = n->next;
  }
}

bool PageCast::isReady(const std::string& character) const {
  const Actor* a = actor(character);
  return a && a->ready;
}

PageCast::Actor* PageCast::actor(const std::string& character) {
  for (Actor& a : actors_) {
    if (a.character->name == character) return &a;
  }
  return nullptr;
}

const PageCast::Actor* PageCast::actor(const std::string& character) const {
  for (const Actor& a : actors_) {
    if (a.character->name == character) return &a;
  }
  return nullptr;
}

}  // namespace story
