/*
 * Describes story page 9, set at court, as a table of parts, sounds and four characters, with
 * small methods that send each name on to `page_`. The scripts rely on relative steps: a part gets
 * back to its starting pose because its turns and moves add up to zero or to whole circles.
 * Nothing in a script sets an absolute angle or position, so an unbalanced edit would leave a part
 * displaced after the run and shift it further on the next one. Each character's `done` stands in
 * its longest track.
 */
#include "scenes/story/pages/scene_read09.h"

#include "scenes/common/scene_registry.h"

NOLU_REGISTER_SCENE(SceneRead09);

namespace {
using P = SceneRead09;
using namespace story;
}  // namespace

// Returns the one shared table, which is created when it is first asked for.
const Catalogue<P>& SceneRead09::catalogue() {
  // The two spears and the shield have the same position, so only the list order puts the shield
  // in front. The spears share an image, and `mirrored()` on the second makes them cross; the
  // numbers in brackets keep their scripts apart. The guard's jaw and hand turn about a point at
  // 0.2 of their width and 0.8 of their height, not about their centres, so they swing as if
  // hinged.
  static const Catalogue<P> page{
      .page = {.number = 9,
               .backgroundSound = "sfx/BacksoundRead",
               .voiceDelays = {4.7f, 5.9f, 5.7f},
               .cycle = {"Tameng", "Pengawal", "Raja", "Selir"}},
      // In adding order: later parts are drawn over earlier ones.
      .parts =
          {
              {"Backdrop9.jpg", {512, 384}},
              {"Tombak1.png (1)", {186, 550}},
              {"Tombak1.png (2)", {186, 550}, kCentre, mirrored()},
              {"Tameng9.png", {186, 550}},
              {"RajaBadan9.png", {512, 305}},
              {"RajaKepala9.png", {387, 463}},
              {"PengawalBadan9.png", {180, 217}},
              {"PengawalKepala9.png", {249, 427}},
              {"PengawalRahangBawah9.png", {225, 396}, {0.2, 0.8}},
              {"PengawalTangan9.png", {185, 326}, {0.2, 0.8}},
              {"Selirbadan9.png", {827, 358}},
              {"SelirMulut9.png", {821, 577}},
              {"SelirPupilMata9.png", {827, 606}},
              {"Teko9.png", {824, 464}},
              {"Cangkir9.png (1)", {871, 449}},
              {"Cangkir9.png (2)", {860, 445}},
          },
      .sounds =
          {
              {"sTombak", &P::sTombak, "sfx/09tombak"},
              {"sPengawal", &P::sPengawal, "sfx/09pengawalngomong"},
              {"sRaja", &P::sRaja, "sfx/09RajaTerhenyak2"},
              {"sTeko", &P::sTeko, "sfx/09GelasdanTeko"},
              {"sSelir", &P::sSelir, "sfx/09Selir"},
          },
      // In hit order.
      .characters =
          {
              // the spears spin two full turns and the shield one, all easing in
              {"Tameng",
               {21, 489, 301, 200},
               &P::playAnimTameng,
               &P::bTamengFinish,
               {
                   {"Tombak1.png (1)", "ease-in 0.5 { turn 720 in 1.8 }"},
                   {"Tombak1.png (2)", "ease-in 0.5 { turn 720 in 1.8 }; done"},
                   {"Tameng9.png", "sound `sTombak`; ease-in 0.5 { turn 360 in 1.4 }"},
               }},
              // the guard speaks: his jaw moves three times while his hand is raised and lowered
              {"Pengawal",
               {92, 24, 200, 420},
               &P::playAnimPengawal,
               &P::bPengawalFinish,
               {
                   {"PengawalRahangBawah9.png", "wait 0.4; 3 × [turn 10 in 0.2; turn -10 in 0.2]"},
                   {"PengawalTangan9.png",
                    "sound `sPengawal`; turn -20 in 0.3; wait 1.5; turn 20 in 0.3; done"},
               }},
              // the king's head jerks up to the left and back
              {"Raja",
               {330, 125, 301, 400},
               &P::playAnimRaja,
               &P::bRajaFinish,
               {
                   {"RajaKepala9.png",
                    "sound `sRaja`; move (-8, 16) in 0.4; wait 1.4; move (8, -16) in 0.4; done"},
               }},
              // the concubine glances aside while the teapot and the cups rattle
              {"Selir",
               {749, 65, 160, 600},
               &P::playAnimSelir,
               &P::bSelirFinish,
               {
                   {"SelirPupilMata9.png",
                    "sound `sSelir`; move (-12, 2) in 0.4; wait 1.4; move (12, -2) in 0.4; done"},
                   {"Teko9.png",
                    "wait 0.4; sound `sTeko`; turn 30 in 0.2; "
                    "2 × [turn -60 in 0.2; turn 60 in 0.2]; turn -30 in 0.2"},
                   {"Cangkir9.png (1)",
                    "wait 0.4; turn 35 in 0.1; 2 × [turn -70 in 0.1; turn 70 in 0.1]; "
                    "turn -35 in 0.1"},
                   {"Cangkir9.png (2)",
                    "wait 0.4; turn -35 in 0.1; 2 × [turn 70 in 0.1; turn -70 in 0.1]; "
                    "turn 35 in 0.1"},
               }},
          },
  };
  // The four boxes do not overlap, so the hit order decides nothing at present. The closest pair
  // is the shield's and the king's, with 8 points between x 21 + 301 = 322 and x 330.
  return page;
}

// A turn of 720 or 360 ends at the angle it began with, so no return step is needed; any other
// total would need one. The spears take 1.8 s and the shield 1.4 s, which is why a spear's track
// holds `done`.
void SceneRead09::playAnimTameng() { page_.playAnim("Tameng"); }
void SceneRead09::bTamengFinish() { page_.finish("Tameng"); }
// The jaw works from 0.4 to 1.6 s, inside the time the hand is up, 0.3 to 1.8 s. A fourth jaw
// movement would run to 2 s, past the start of the hand's return.
void SceneRead09::playAnimPengawal() { page_.playAnim("Pengawal"); }
void SceneRead09::bPengawalFinish() { page_.finish("Pengawal"); }
void SceneRead09::playAnimRaja() { page_.playAnim("Raja"); }
void SceneRead09::bRajaFinish() { page_.finish("Raja"); }
// Teapot and cups wait 0.4 s, until the pupils have moved aside. The teapot goes to 30, swings by
// 60 between 30 and -30, and a final -30 levels it at 1.6 s. The cups do the same with 35 and 70
// at twice the pace, with opposite signs so that they tilt against each other, and rest at 1 s.
// The pupils return last, at 2.2 s.
void SceneRead09::playAnimSelir() { page_.playAnim("Selir"); }
void SceneRead09::bSelirFinish() { page_.finish("Selir"); }

void SceneRead09::sTombak() { page_.sound("sTombak"); }
void SceneRead09::sPengawal() { page_.sound("sPengawal"); }
void SceneRead09::sRaja() { page_.sound("sRaja"); }
// Started from the teapot's track 0.4 s after `sSelir`, so one tap on the concubine plays two
// sounds; the cups have none of their own.
void SceneRead09::sTeko() { page_.sound("sTeko"); }
void SceneRead09::sSelir() { page_.sound("sSelir"); }
