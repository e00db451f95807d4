/*
 * Describes story page 10, where the king states the stakes of a contest in two balloons while the
 * guard, the concubine and the hero have short movements of their own. As a table, `catalogue()`
 * gives the parts, the sounds and the scripts, and the methods after it connect its pointers to
 * `page_` by name. The king's run is by far the longest scripted one and uses six tracks that know
 * nothing of each other. Their waits are counted from the start of the run, so lengthening an
 * early step means shifting the later steps in the other tracks too.
 */
#include "scenes/story/pages/scene_read10.h"

#include "scenes/common/scene_registry.h"

NOLU_REGISTER_SCENE(SceneRead10);

namespace {
using P = SceneRead10;
using namespace story;
}  // namespace

// One constant table serves every instance of the scene; it is filled on the first call.
const Catalogue<P>& SceneRead10::catalogue() {
  // The balloon is listed before its contents, which would otherwise be hidden behind it. The
  // treasure and the rope share one position and the two signs share another, so only their timing
  // keeps them from showing on top of each other. `SelirMulut10.png` is the one part created with
  // `sheet`, and the `frames` step in the concubine's script runs on it.
  static const Catalogue<P> page{
      .page = {.number = 10,
               .backgroundSound = "sfx/10Backsound",
               .voiceDelays = {5.6f, 6.0f, 6.2f},
               .cycle = {"Pengawal", "Raja", "Selir", "Bayuseta"}},
      // In adding order: later parts are drawn over earlier ones.
      .parts =
          {
              {"Backdrop10.jpg", {512, 384}},
              {"SelirBadan10.png", {400, 391}},
              {"SelirMulut10.png", {387, 512}, kCentre, sheet(19, 12)},
              {"RajaBahu10.png", {229, 443}, {0.3, 0.5}},
              {"RajaBadan10.png", {269, 331}},
              {"RajaTangan10.png", {283, 443}, {0.2, 0.2}},
              {"Pengawal10.png", {110, 286}},
              {"AyamEkor10.png", {875, 354}, {0.2, 0.5}},
              {"BayusetaBadan10.png", {835, 283}},
              {"BayusetaKepala10.png", {766, 446}},
              {"AyamParuhBawah10.png", {745, 378}, {0.8, 0.5}},
              {"AyamParuhAtas10.png", {747, 382}, {0.8, 0.5}},
              {"AyamTembolok10.png", {740, 366}},
              {"AyamKepala10.png", {771, 364}},
              {"BayusetaTanganMengelusAyam10.png", {781, 372}},
              {"BalonKata10.png", {550, 534}, kCentre, transparent()},
              {"BalonKataHarta10.png", {550, 534}, kCentre, transparent()},
              {"BalonKataTaliPancung10.png", {550, 534}, kCentre, transparent()},
              {"BalonKataTombolKalah10.png", {473, 593}, kCentre, transparent()},
              {"BalonKataTombolMenang10.png", {473, 593}, kCentre, transparent()},
          },
      .sounds =
          {
              {"sPengawal", &P::sPengawal, "sfx/10pengawal"},
              {"sSelir", &P::sSelir, "sfx/10Selir"},
              {"sBayuseta", &P::sBayuseta, "sfx/10Bayuseta"},
              {"sHarta", &P::sHarta, "sfx/10DapetHarta"},
              {"sGantung", &P::sGantung, "sfx/10HukumanGantung"},
          },
      // In hit order.
      .characters =
          {
              // the guard rocks from side to side
              {"Pengawal",
               {37, 87, 100, 459},
               &P::playAnimPengawal,
               &P::bPengawalFinish,
               {
                   {"Pengawal10.png",
                    "sound `sPengawal`; turn 1 in 0.3; 2 × [turn -2 in 0.3; turn 2 in 0.3]; "
                    "turn 1 in 0.3; done"},
               }},
              // the king speaks in two balloons: from 0.3 s one with the treasure and the winning
              // sign, from 6.9 s one with the gallows rope and the losing sign; his hand gestures
              // through both
              {"Raja",
               {157, 269, 167, 300},
               &P::playAnimRaja,
               &P::bRajaFinish,
               {
                   {"RajaTangan10.png",
                    "turn -30 in 0.3; wait 5.7; turn 70 in 0.6; wait 6.2; turn -40 in 0.3; done"},
                   {"BalonKata10.png",
                    "wait 0.3; fade in 0.8; wait 3.7; fade out 0.8; wait 1; wait 0.3; "
                    "fade in 0.8; wait 4.3; fade out 0.8"},
                   {"BalonKataHarta10.png",
                    "wait 1.2; sound `sHarta`; fade in 0.8; wait 2; fade out 0.8"},
                   {"BalonKataTaliPancung10.png",
                    "wait 7.7; sound `sGantung`; fade in 0.8; wait 2; fade out 0.8"},
                   {"BalonKataTombolKalah10.png", "wait 7.7; fade in 0.8; wait 2; fade out 0.8"},
                   {"BalonKataTombolMenang10.png", "wait 1.1; fade in 0.8; wait 2; fade out 0.8"},
               }},
              // the concubine speaks (mouth sheet, 0.4 s per frame)
              {"Selir",
               {348, 260, 100, 300},
               &P::playAnimSelir,
               &P::bSelirFinish,
               {
                   {"SelirMulut10.png", "sound `sSelir`; frames (0.4 s each); done"},
               }},
              // the hero strokes his rooster twice and tilts his head, while the rooster's beak
              // opens and shuts four times and its tail wags
              {"Bayuseta",
               {712, 184, 200, 300},
               &P::playAnimBayuseta,
               &P::bBayusetaFinish,
               {
                   {"BayusetaTanganMengelusAyam10.png",
                    "2 × [move (20, -8) in 0.4; move (-20, 8) in 0.4]"},
                   {"AyamParuhAtas10.png", "4 × [turn 20 in 0.2; turn -20 in 0.2]"},
                   {"AyamParuhBawah10.png", "4 × [turn -20 in 0.2; turn 20 in 0.2]"},
                   {"BayusetaKepala10.png",
                    "sound `sBayuseta`; turn 25 in 0.3; wait 2.8; turn -25 in 0.3; done"},
                   {"AyamEkor10.png", "4 × [turn -20 in 0.3; turn 20 in 0.3]"},
               }},
          },
  };
  // The boxes stand side by side with gaps between them, so a tap fits one character at most.
  return page;
}

void SceneRead10::playAnimPengawal() { page_.playAnim("Pengawal"); }
void SceneRead10::bPengawalFinish() { page_.finish("Pengawal"); }
// The balloon is fully visible at 0.3 + 0.8 = 1.1 s, when the winning sign starts; the treasure
// follows at 1.2 s and is gone at 4.8 s, when the balloon starts to fade. After the pause of 1 +
// 0.3 s the balloon returns at 6.9 s and is full at 7.7 s, when the rope and the losing sign
// start. They are gone at 11.3 s and the balloon at 12.8 s. The hand turns by -30, 70 and -40,
// which add up to 0, and ends last, at 13.1 s.
void SceneRead10::playAnimRaja() { page_.playAnim("Raja"); }
void SceneRead10::bRajaFinish() { page_.finish("Raja"); }
// The length of this run is the number of frames times 0.4 s, so it changes with the sheet and not
// with the script alone.
void SceneRead10::playAnimSelir() { page_.playAnim("Selir"); }
void SceneRead10::bSelirFinish() { page_.finish("Selir"); }
// The two beak halves turn by 20 in opposite directions about the same relative anchor, opening to
// 40 in all. Beak and stroking hand stop at 1.6 s and the tail at 2.4 s, while the head is held
// tilted until 3.1 s and ends the run at 3.4 s.
void SceneRead10::playAnimBayuseta() { page_.playAnim("Bayuseta"); }
void SceneRead10::bBayusetaFinish() { page_.finish("Bayuseta"); }

void SceneRead10::sPengawal() { page_.sound("sPengawal"); }
void SceneRead10::sSelir() { page_.sound("sSelir"); }
void SceneRead10::sBayuseta() { page_.sound("sBayuseta"); }
void SceneRead10::sHarta() { page_.sound("sHarta"); }
void SceneRead10::sGantung() { page_.sound("sGantung"); }
