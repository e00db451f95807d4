/*
 * Describes one picture-book page as data and gives the page object named entry points into it.
 * The table in catalogue() is linked by strings: a character's scripts name the parts they move
 * and the sounds they start, and the cycle names characters. The play, finish and sound methods
 * hold no logic; each passes its key to page_, and its address sits in the table in the entry with
 * that same key. A renamed key therefore has to change in the table, the scripts, the cycle and
 * the forwarding method together, because the compiler cannot compare strings.
 */
#include "scenes/story/pages/scene_read02.h"

#include "scenes/common/scene_registry.h"

NOLU_REGISTER_SCENE(SceneRead02);

namespace {
using P = SceneRead02;
using namespace story;
}  // namespace

// The table is a function-local static: it is built on the first call, and later calls and other
// instances of the scene share that one object. The language guarantees a single construction even
// if two threads arrive together. State that belongs to one visit of the page cannot be kept here.
const Catalogue<P>& SceneRead02::catalogue() {
  // Steps such as move, jump and turn are relative, while place is absolute. A falling part is
  // therefore sent home with place, which repeats the coordinates from the parts list; if a part
  // is moved in one spot, the other must follow. The bed picture comes after the king, the healer
  // and the furniture, so it covers them where they meet. Each character has exactly one track
  // with a done step. The hit boxes do not overlap on this page, so their order decides nothing
  // until one is enlarged.
  static const Catalogue<P> page{
      .page = {.number = 2,
               .backgroundSound = "sfx/BacksoundRead",
               .voiceDelays = {5.5f, 5.9f, 5.7f},
               .cycle = {"Cermin1", "TempatPerhiasan", "Vas", "Cermin2", "Tabib", "Raja", "Selir"}},
      // In adding order: later parts are drawn over earlier ones.
      .parts =
          {
              {"Backdrop2.jpg", {512, 384}},
              {"Lemari.png", {774, 358}},
              {"TempatPerhiasanCawan.png", {712, 418}},
              {"TempatPerhiasanTutup.png", {712, 437}},
              {"Cermin2.png", {700, 266}},
              {"Vas.png", {735, 349}},
              {"Cermin1.png", {700, 515}},
              {"RajaBadan2.png", {474, 324}},
              {"RajaTanganKanan2.png", {399, 360}, {0.2, 0.2}},
              {"RajaTanganKiri2.png", {542, 364}, {0.8, 0.8}},
              {"TabibDagu.png", {365, 460}},
              {"TabibBadan.png", {311, 319}},
              {"TabibTangan.png", {325, 414}, {0.1, 0.5}},
              {"SelirRanjang.png", {512, 384}},
              {"SelirMulut.png", {742, 147}},
              {"SelirPupilMata.png", {765, 162}},
          },
      .sounds =
          {
              {"sCermin1", &P::sCermin1, "sfx/02cerminjatuh"},
              {"sCermin2", &P::sCermin2, "sfx/02cermingoyang"},
              {"skeramik", &P::skeramik, "sfx/02keramikpecah"},
              {"sTempatPerhiasan", &P::sTempatPerhiasan, "sfx/09GelasdanTeko"},
              {"sVas", &P::sVas, "sfx/02cerminjatuh"},
              {"sTabib", &P::sTabib, "sfx/02TabibBerbisik"},
              {"sRaja", &P::sRaja, "sfx/02RajaMarah"},
              {"sSelir", &P::sSelir, "sfx/02SelirTertawa"},
          },
      // In hit order.
      .characters =
          {
              // the upper mirror falls in a spinning arc, breaks, and is back in its place half a
              // second later
              {"Cermin1",
               {674, 484, 50, 67},
               &P::playAnimCermin1,
               &P::bCermin1Finish,
               {
                   {"Cermin1.png",
                    "sound `sCermin1`; "
                    "together { ease-out 0.8 { jump (80, -400) in 1.2 with 1 hop of height 200 } "
                    "| turn 40 in 1.2 }; sound `skeramik`; wait 0.5; turn -40 in 0; "
                    "place (700, 515); fade in 0.5; done"},
               }},
              // the jewel box rattles while its lid hops twice
              {"TempatPerhiasan",
               {675, 392, 73, 70},
               &P::playAnimTempatPerhiasan,
               &P::bTempatPerhiasanFinish,
               {
                   {"TempatPerhiasanCawan.png",
                    "sound `sTempatPerhiasan`; turn -10 in 0.1; "
                    "5 × [turn 20 in 0.1; turn -20 in 0.1]; turn 10 in 0.1"},
                   {"TempatPerhiasanTutup.png",
                    "wait 0.2; 2 × [together { move (0, 25) in 0.3 | turn 10 in 0.3 }; "
                    "together { move (0, -25) in 0.3 | turn -10 in 0.3 }]; done"},
               }},
              // the vase falls in an arc to the left, breaks, and is back in its place half a
              // second later
              {"Vas",
               {695, 315, 77, 70},
               &P::playAnimVas,
               &P::bVasFinish,
               {
                   {"Vas.png",
                    "sound `sVas`; "
                    "together { ease-out 0.8 { jump (-80, -300) in 1.2 with 1 hop of height 150 } "
                    "| turn -30 in 1.2 }; sound `skeramik`; wait 0.5; turn 30 in 0; "
                    "place (735, 349); fade in 0.5; done"},
               }},
              // the lower mirror wobbles
              {"Cermin2",
               {649, 235, 100, 67},
               &P::playAnimCermin2,
               &P::bCermin2Finish,
               {
                   {"Cermin2.png",
                    "sound `sCermin2`; turn -10 in 0.1; 2 × [turn 20 in 0.1; turn -20 in 0.1]; "
                    "turn 10 in 0.1; done"},
               }},
              // the healer whispers: his chin bobs three times and his hand turns up and back
              {"Tabib",
               {279, 190, 100, 338},
               &P::playAnimTabib,
               &P::bTabibFinish,
               {
                   {"TabibDagu.png",
                    "sound `sTabib`; wait 0.5; 3 × [move (0, 5) in 0.2; move (0, -5) in 0.2]"},
                   {"TabibTangan.png", "turn -20 in 0.5; wait 1.2; turn 20 in 0.5; done"},
               }},
              // the king raises his right hand in anger and lowers it; his left hand twitches
              {"Raja",
               {398, 196, 149, 350},
               &P::playAnimRaja,
               &P::bRajaFinish,
               {
                   {"RajaTanganKanan2.png",
                    "sound `sRaja`; turn 40 in 0.3; turn -5 in 0.1; wait 0.5; turn -35 in 0.3; "
                    "done"},
                   {"RajaTanganKiri2.png",
                    "wait 0.3; turn -3 in 0.1; turn 7 in 0.1; wait 0.5; turn -5 in 0.3"},
               }},
              // the concubine's mouth lifts with a laugh and her pupils glance aside
              {"Selir",
               {626, 70, 200, 150},
               &P::playAnimSelir,
               &P::bSelirFinish,
               {
                   {"SelirMulut.png",
                    "sound `sSelir`; together { move (-4, 6) in 0.2 | turn 10 in 0.2 }; "
                    "wait 1; together { move (4, -6) in 0.2 | turn -10 in 0.2 }; done"},
                   {"SelirPupilMata.png", "move (-2, 3) in 0.2; wait 1; move (2, -3) in 0.2"},
               }},
          },
  };
  // Returning a reference is sound because the static outlives the call and stays alive until the
  // program exits.
  return page;
}

void SceneRead02::playAnimCermin1() { page_.playAnim("Cermin1"); }
void SceneRead02::bCermin1Finish() { page_.finish("Cermin1"); }
// The bowl swings -10, then five times 20 and -20, then 10, which sums to zero after 1.2 seconds.
// The lid starts 0.2 later and needs two hops of 0.6, ending at 1.4, so done sits in the lid's
// track, the longer one.
void SceneRead02::playAnimTempatPerhiasan() { page_.playAnim("TempatPerhiasan"); }
void SceneRead02::bTempatPerhiasanFinish() { page_.finish("TempatPerhiasan"); }
// Works like the upper mirror but to the left: (735, 349) plus (-80, -300) gives (655, 49), and
// the turn of -30 is undone by 30 before the vase fades in.
void SceneRead02::playAnimVas() { page_.playAnim("Vas"); }
void SceneRead02::bVasFinish() { page_.finish("Vas"); }
void SceneRead02::playAnimCermin2() { page_.playAnim("Cermin2"); }
void SceneRead02::bCermin2Finish() { page_.finish("Cermin2"); }
// The chin is finished after 0.5 + 3 × 0.4 = 1.7 seconds, the hand after 0.5 + 1.2 + 0.5 = 2.2.
// The hand carries done for that reason; lengthening the chin's bobbing past 2.2 would mean moving
// it.
void SceneRead02::playAnimTabib() { page_.playAnim("Tabib"); }
void SceneRead02::bTabibFinish() { page_.finish("Tabib"); }
void SceneRead02::playAnimRaja() { page_.playAnim("Raja"); }
void SceneRead02::bRajaFinish() { page_.finish("Raja"); }
// Mouth and pupils both take 0.2 + 1 + 0.2 seconds, which keeps the laugh and the glance in step.
// Their offsets are undone exactly, as in (-4, 6) and (4, -6).
void SceneRead02::playAnimSelir() { page_.playAnim("Selir"); }
void SceneRead02::bSelirFinish() { page_.finish("Selir"); }

void SceneRead02::sCermin1() { page_.sound("sCermin1"); }
void SceneRead02::sCermin2() { page_.sound("sCermin2"); }
// Shared by the upper mirror and the vase, whose scripts start it when the fall ends; a change to
// this key or its clip affects both.
void SceneRead02::skeramik() { page_.sound("skeramik"); }
void SceneRead02::sTempatPerhiasan() { page_.sound("sTempatPerhiasan"); }
// Has its own key but the same clip as sCermin1, so the vase can get another sound by changing one
// table row.
void SceneRead02::sVas() { page_.sound("sVas"); }
void SceneRead02::sTabib() { page_.sound("sTabib"); }
void SceneRead02::sRaja() { page_.sound("sRaja"); }
void SceneRead02::sSelir() { page_.sound("sSelir"); }
