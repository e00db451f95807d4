/*
 * Describes story page 12, the crown scene with its cheering crowd, as constant data, and forwards
 * each animation and sound request to `page_` under a name from that data. The functions and the
 * table refer to each other: a row stores pointers to the member functions, and their bodies pass
 * the row's name back. During a play, the part lists of one character run side by side, a `sound`
 * step calls one of the `s` functions and the single `done` step calls the finish function. A new
 * character thus needs a row, a play and a finish function, and a sound row if its steps name a
 * new sound.
 */
#include "scenes/story/pages/scene_read12.h"

#include "scenes/common/scene_registry.h"

NOLU_REGISTER_SCENE(SceneRead12);

namespace {
using P = SceneRead12;
using namespace story;
}  // namespace

// The table is created on the first call and reused by later ones, so entering the page again
// doesn't build it anew. It holds member function pointers rather than bound objects, which lets
// one table serve any instance of the page.
const Catalogue<P>& SceneRead12::catalogue() {
  // The names in `.cycle` and in `.characters` are the same nine, but in a different order: the
  // cycle begins with `Bayuseta` and ends with the crowd, while the hit order begins with the
  // crowd. Reordering one list therefore doesn't reorder the other. The two palms share one
  // picture and are told apart by the number after the file name.
  static const Catalogue<P> page{
      .page = {.number = 12,
               .backgroundSound = "sfx/12Rakyat Bersorak",
               .voiceDelays = {6.2f, 5.9f, 6.2f},
               .cycle = {"Bayuseta", "Raja", "Permaisuri", "Pengawal", "Rakyat1", "Rakyat2",
                         "Rakyat3", "Rakyat4", "Rakyat5"}},
      // In adding order: later parts are drawn over earlier ones.
      .parts =
          {
              {"Backdrop12.jpg", {512, 384}},
              {"BayusetaBadan12.png", {450, 290}},
              {"BayusetaKepala12.png", {476, 369}},
              {"PengawalTangan12.png", {873, 368}, {0.5, 0.8}},
              {"PengawalBadan12.png", {916, 368}},
              {"PermaisuriBadan12.png", {774, 450}},
              {"PermaisuriTanganKanan12.png", {739, 460}},
              {"PermaisuriTelapakTangan12.png (1)", {756, 454}},
              {"PermaisuriTelapakTangan12.png (2)", {762, 450}},
              {"PermaisuriTangan12.png", {787, 435}},
              {"PermaisuriBahu12.png", {804, 459}},
              {"RajaTanganKanan12.png", {651, 336}, {0.7, 0.2}},
              {"RajaBadan12.png", {640, 270}},
              {"RajaMahkota12.png", {555, 432}},
              {"RajaTanganKiri12.png", {624, 310}, {0.8, 0.2}},
              {"Rakyat3.png", {206, 598}},
              {"Rakyat2.png", {132, 489}},
              {"Rakyat1.png", {91, 413}},
              {"Rakyat4.png", {337, 623}},
              {"Rakyat5.png", {430, 619}},
          },
      .sounds =
          {
              {"sRakyat1", &P::sRakyat1, "sfx/12rakyat1"},
              {"sRakyat2", &P::sRakyat2, "sfx/12rakyat3"},
              {"sRakyat3", &P::sRakyat3, "sfx/12rakyat2"},
              {"sRakyat4", &P::sRakyat4, "sfx/12rakyat1"},
              {"sRakyat5", &P::sRakyat5, "sfx/12rakyat3"},
              {"sBayuseta", &P::sBayuseta, "sfx/12bayuseta"},
              {"sRaja", &P::sRaja, "sfx/12Raja2"},
              {"sPermaisuri", &P::sPermaisuri, "sfx/12Permaisuri"},
              {"sPengawal", &P::sPengawal, "sfx/12Pengawal"},
          },
      // In hit order.
      .characters =
          {
              // the person bobs three times, cheering
              {"Rakyat1",
               {12, 356, 113, 106},
               &P::playAnimRakyat1,
               &P::bRakyat1Finish,
               {
                   {"Rakyat1.png",
                    "sound `sRakyat1`; 3 × [move (5, -5) in 0.2; move (-5, 5) in 0.2]; done"},
               }},
              // the person bobs three times, cheering
              {"Rakyat2",
               {55, 468, 140, 100},
               &P::playAnimRakyat2,
               &P::bRakyat2Finish,
               {
                   {"Rakyat2.png",
                    "sound `sRakyat2`; 3 × [move (4, -5) in 0.2; move (-4, 5) in 0.2]; done"},
               }},
              // the person bobs three times, cheering
              {"Rakyat3",
               {139, 576, 119, 117},
               &P::playAnimRakyat3,
               &P::bRakyat3Finish,
               {
                   {"Rakyat3.png",
                    "sound `sRakyat3`; 3 × [move (2, -5) in 0.2; move (-2, 5) in 0.2]; done"},
               }},
              // the person jumps three times on the spot, cheering
              {"Rakyat4",
               {267, 553, 120, 163},
               &P::playAnimRakyat4,
               &P::bRakyat4Finish,
               {
                   {"Rakyat4.png",
                    "sound `sRakyat4`; jump (0, 0) in 1.8 with 3 hops of height 20; done"},
               }},
              // the person bobs three times, cheering
              {"Rakyat5",
               {390, 522, 100, 200},
               &P::playAnimRakyat5,
               &P::bRakyat5Finish,
               {
                   {"Rakyat5.png",
                    "sound `sRakyat5`; 3 × [move (1, -5) in 0.2; move (-1, 5) in 0.2]; done"},
               }},
              // the hero nods his head
              {"Bayuseta",
               {382, 211, 128, 200},
               &P::playAnimBayuseta,
               &P::bBayusetaFinish,
               {
                   {"BayusetaKepala12.png",
                    "sound `sBayuseta`; turn 6 in 0.3; wait 0.5; turn -6 in 0.3; done"},
               }},
              // the king raises both hands, and his crown slides 65 points left and 36 down towards
              // the hero's head, stays there and snaps back
              {"Raja",
               {516, 153, 200, 300},
               &P::playAnimRaja,
               &P::bRajaFinish,
               {
                   {"RajaTanganKanan12.png",
                    "sound `sRaja`; turn -30 in 0.3; wait 1; turn 30 in 0.3"},
                   {"RajaMahkota12.png",
                    "move (-65, -36) in 0.3; wait 1.8; move (65, 36) in 0; done"},
                   {"RajaTanganKiri12.png", "turn -30 in 0.3; wait 1; turn 30 in 0.3"},
               }},
              // the queen claps: both palms shake against each other
              {"Permaisuri",
               {723, 348, 100, 213},
               &P::playAnimPermaisuri,
               &P::bPermaisuriFinish,
               {
                   {"PermaisuriTelapakTangan12.png (1)",
                    "6 × [move (-5, 5) in 0.1; move (5, -5) in 0.1]; done"},
                   {"PermaisuriTelapakTangan12.png (2)",
                    "sound `sPermaisuri`; 6 × [move (5, -5) in 0.1; move (-5, 5) in 0.1]"},
               }},
              // the guard raises his hand 80° and lowers it
              {"Pengawal",
               {847, 232, 130, 272},
               &P::playAnimPengawal,
               &P::bPengawalFinish,
               {
                   {"PengawalTangan12.png",
                    "sound `sPengawal`; turn 80 in 0.3; wait 1; turn -80 in 0.3; done"},
               }},
          },
  };
  return page;
}

// One bob is a move out and the opposite move back, so three of them last 3 × 0.4 = 1.2 s and
// leave the person where they began. `Rakyat2`, `Rakyat3` and `Rakyat5` follow the same pattern
// with a smaller sideways offset.
void SceneRead12::playAnimRakyat1() { page_.playAnim("Rakyat1"); }
void SceneRead12::bRakyat1Finish() { page_.finish("Rakyat1"); }
void SceneRead12::playAnimRakyat2() { page_.playAnim("Rakyat2"); }
void SceneRead12::bRakyat2Finish() { page_.finish("Rakyat2"); }
void SceneRead12::playAnimRakyat3() { page_.playAnim("Rakyat3"); }
void SceneRead12::bRakyat3Finish() { page_.finish("Rakyat3"); }
// The jump has offset (0, 0), so it lands where it started; its 1.8 s are split over 3 hops, 0.6 s
// each.
void SceneRead12::playAnimRakyat4() { page_.playAnim("Rakyat4"); }
void SceneRead12::bRakyat4Finish() { page_.finish("Rakyat4"); }
void SceneRead12::playAnimRakyat5() { page_.playAnim("Rakyat5"); }
void SceneRead12::bRakyat5Finish() { page_.finish("Rakyat5"); }
// The nod takes 0.3 + 0.5 + 0.3 = 1.1 s, and the second turn cancels the first.
void SceneRead12::playAnimBayuseta() { page_.playAnim("Bayuseta"); }
void SceneRead12::bBayusetaFinish() { page_.finish("Bayuseta"); }
// The hands are down again after 0.3 + 1 + 0.3 = 1.6 s, but the crown takes 0.3 + 1.8 = 2.1 s, so
// `done` sits on the crown. It moves from (555, 432) to (490, 396), close to the hero's head at
// (476, 369). The way back is a relative move, so both offsets have to be changed together.
void SceneRead12::playAnimRaja() { page_.playAnim("Raja"); }
void SceneRead12::bRajaFinish() { page_.finish("Raja"); }
// The palms move in opposite directions at the same moments: from (756, 454) to (751, 459) and
// from (762, 450) to (767, 445), then back. Both lists last 6 × 0.2 = 1.2 s; the first palm
// carries `done` and the second the sound, so neither list can be dropped alone.
void SceneRead12::playAnimPermaisuri() { page_.playAnim("Permaisuri"); }
void SceneRead12::bPermaisuriFinish() { page_.finish("Permaisuri"); }
// The hand is back after 0.3 + 1 + 0.3 = 1.6 s, when `done` follows.
void SceneRead12::playAnimPengawal() { page_.playAnim("Pengawal"); }
void SceneRead12::bPengawalFinish() { page_.finish("Pengawal"); }

// Five crowd operations share three clips: `sRakyat1` and `sRakyat4` use one, `sRakyat2` and
// `sRakyat5` another.
void SceneRead12::sRakyat1() { page_.sound("sRakyat1"); }
// The number of the operation isn't that of the clip: this one plays `12rakyat3`, and `sRakyat3`
// plays `12rakyat2`.
void SceneRead12::sRakyat2() { page_.sound("sRakyat2"); }
void SceneRead12::sRakyat3() { page_.sound("sRakyat3"); }
void SceneRead12::sRakyat4() { page_.sound("sRakyat4"); }
void SceneRead12::sRakyat5() { page_.sound("sRakyat5"); }
void SceneRead12::sBayuseta() { page_.sound("sBayuseta"); }
void SceneRead12::sRaja() { page_.sound("sRaja"); }
void SceneRead12::sPermaisuri() { page_.sound("sPermaisuri"); }
void SceneRead12::sPengawal() { page_.sound("sPengawal"); }
