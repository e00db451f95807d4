/*
 * Builds the two figures of the end scene and starts their idle loops before handing them out, so
 * a caller has only to add them to a parent. Each loop pairs a list of sheet cells with a
 * movement. The movements are relative and cancel out within a cycle, so a figure does not drift
 * however long it runs.
 */
#include "scenes/story/tamat/tamat_figures.h"

#include <vector>

#include "engine/actions/actions.h"
#include "scenes/story/common/sheet_cells.h"

namespace story {
namespace {

constexpr float kFrameSeconds = 0.2f;

// The frames named by cell: 0 is frame A, 1 frame B.
engine::AnimationPtr framesOf(const std::vector<engine::SpriteFramePtr>& cells,
                              std::initializer_list<int> order) {
  std::vector<engine::SpriteFramePtr> frames;
  // The index is not checked: a sheet that yields cells must yield at least the two that the
  // orders name.
  for (int cell : order) frames.push_back(cells[static_cast<size_t>(cell)]);
  return engine::Animation::create(std::move(frames), kFrameSeconds);
}

// The frame part and the movement part of one idle cycle, run together for ever.
void idle(engine::Sprite& figure, const std::vector<engine::SpriteFramePtr>& cells,
          std::initializer_list<int> frameOrder, engine::FiniteActionPtr movement) {
  // Without its sheet the figure shows nothing, but keeps the length of its cycle.
  engine::FiniteActionPtr frames =
      cells.empty()
          ? engine::FiniteActionPtr(engine::DelayTime::create(kFrameSeconds * frameOrder.size()))
          : engine::Animate::create(framesOf(cells, frameOrder));
  // The longer of the two parts sets the length of the cycle, and the shorter one waits for it.
  std::vector<engine::FiniteActionPtr> cycle{std::move(frames), std::move(movement)};
  figure.runAction(engine::RepeatForever::create(engine::Spawn::create(std::move(cycle))));
}

}  // namespace

engine::SpritePtr makeMascot() {
  auto cells = sheetCells("gfx/TamatNolu.png", {196, 233});
  engine::SpritePtr mascot = sheetSprite(cells);
  mascot->setName("TamatNolu");
  mascot->setPosition(130, 200);
  // Six frames of 0.2 s make 1.2 s, with frame B in the last 0.2 s. The movement takes 0.4 + 0.4 +
  // 0.2 = 1.0 s, so the frames set the cycle.
  idle(*mascot, cells, {0, 0, 0, 0, 0, 1},
       engine::Sequence::create({
           engine::MoveBy::create(0.4f, {0, 30}),
           engine::EaseBounceOut::create(engine::MoveBy::create(0.4f, {0, -30})),
           engine::DelayTime::create(0.2f),
       }));
  return mascot;
}

engine::SpritePtr makeGrandmother() {
  auto cells = sheetCells("gfx/TamatNenek.png", {303, 345});
  engine::SpritePtr grandmother = sheetSprite(cells);
  grandmother->setName("TamatNenek");
  grandmother->setPosition(866, 143);
  grandmother->setAnchorPoint({0.5f, 0.2f});
  // The start of the rocking: the turn by -14 leads from 7 to -7 and the turn by 14 back again, so
  // changing this angle alone shifts the whole swing.
  grandmother->setRotation(7);
  // Eight frames make 1.6 s, with frame B from 0.4 to 0.6 s; the movement ends after 1.3 s and she
  // rests for 0.3 s.
  idle(*grandmother, cells, {0, 0, 1, 0, 0, 0, 0, 0},
       engine::Sequence::create({
           engine::RotateBy::create(0.5f, -14),
           engine::DelayTime::create(0.3f),
           engine::RotateBy::create(0.5f, 14),
       }));
  return grandmother;
}

}  // namespace story
