/*
 * Turns a page's part list into sprites in three calls that must come in order: make loads the
 * pictures, setUp applies the positions and creation settings, and addTo hands the sprites to the
 * layer. The entries hold pointers into the caller's part list, so that list must stay alive and
 * unmoved as long as this object is used. Lookups go by the full part name.
 */
#include "scenes/story/page/page_parts.h"

#include <cstdio>

#include "engine/actions/actions.h"
#include "scenes/common/scene_sprites.h"
#include "scenes/story/common/sheet_cells.h"

namespace story {
namespace {

std::string folderOf(int page) {
  char folder[16];
  std::snprintf(folder, sizeof folder, "SceneRead%02d/", page);
  return folder;
}

constexpr float kFlapSeconds = 0.2f;

}  // namespace

std::string pictureOf(const std::string& partName) {
  // Only the file name loses the copy suffix; make gives the sprite the full name, so two copies
  // of one picture can still be told apart.
  size_t copy = partName.find(" (");
  return copy == std::string::npos ? partName : partName.substr(0, copy);
}

void PageParts::make(int page, const std::vector<Part>& parts) {
  const std::string folder = folderOf(page);
  entries_.assign(parts.size(), Entry{});
  for (size_t i = 0; i < parts.size(); ++i) entries_[i].part = &parts[i];
  for (Entry& e : entries_) {
    if (!e.part->atCreation.sheet) continue;
    const Sheet& sheet = *e.part->atCreation.sheet;
    e.cells =
        sheetCells("gfx/" + folder + pictureOf(e.part->name), {sheet.cellWidth, sheet.cellHeight});
    e.sprite = sheetSprite(e.cells);
  }
  // Sheet parts already have their sprite from the first pass and only get their name here.
  for (Entry& e : entries_) {
    if (!e.sprite) e.sprite = scenes::sprite(folder + pictureOf(e.part->name));
    e.sprite->setName(e.part->name);
  }
}

void PageParts::setUp() {
  for (Entry& e : entries_) {
    const AtCreation& at = e.part->atCreation;
    e.sprite->setPosition(e.part->position);
    e.sprite->setAnchorPoint(e.part->anchor);
    e.sprite->setRotation(at.rotation);
    e.sprite->setOpacity(at.opacity);
    e.sprite->setFlippedX(at.mirrored);
    if (at.sheet && at.sheet->flapsFromCreation && e.cells.size() == 2) {
      e.sprite->runAction(engine::RepeatForever::create(
          engine::Animate::create(engine::Animation::create(e.cells, kFlapSeconds))));
    }
  }
}

void PageParts::addTo(engine::Layer& layer) {
  // All parts share z-order 0, so the order of adding decides which part covers another.
  for (Entry& e : entries_) layer.addChild(e.sprite, 0);
}

const PageParts::Entry* PageParts::entry(const std::string& name) const {
  for (const Entry& e : entries_) {
    if (e.part->name == name) return &e;
  }
  return nullptr;
}

engine::Sprite* PageParts::find(const std::string& name) const {
  const Entry* e = entry(name);
  return e ? e->sprite.get() : nullptr;
}

engine::AnimationPtr PageParts::sheetFrames(const std::string& name, float delay) const {
  const Entry* e = entry(name);
  // With a delay of 0.2 the four frames last 0.8 s: cell 1 for 0.6 s, then cell 0 for 0.2 s.
  if (!e || e->cells.size() != 2) return nullptr;
  const engine::SpriteFramePtr& open = e->cells[1];
  return engine::Animation::create({open, open, open, e->cells[0]}, delay);
}

}  // namespace story
