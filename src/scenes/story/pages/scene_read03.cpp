/*
 * Sets up a page of four tappable groups and forwards named calls to it. As on the other pages,
 * catalogue() supplies the data and the one-line methods pass a character or sound key to page_.
 * The queen has parts and a sound but no character of her own: she moves as part of the guards'
 * entry, which is why one tap there drives seven tracks. Several hands start out rotated, and the
 * scripts turn them relative to that angle, so a starting angle and its script have to be changed
 * together.
 */
#include "scenes/story/pages/scene_read03.h"

#include "scenes/common/scene_registry.h"

NOLU_REGISTER_SCENE(SceneRead03);

namespace {
using P = SceneRead03;
using namespace story;
}  // namespace

const Catalogue<P>& SceneRead03::catalogue() {
  // The cycle starts with the guards, whereas the character list puts them last; the two orders
  // are separate, and changing one does not change the other. Drawing order matters around the
  // queen: her arms lie behind her body, while the guards' two inner hands come after it and so
  // appear to hold her from the front. The pairs of fractions after some positions are the pivots
  // for turning, which lets those hands swing from near one end instead of the middle.
  static const Catalogue<P> page{
      .page = {.number = 3,
               .backgroundSound = "sfx/03Backsound",
               .voiceDelays = {5.5f, 5.5f, 5.5f},
               .cycle = {"Pengawal", "Selir", "Tabib", "Raja"}},
      // In adding order: later parts are drawn over earlier ones.
      .parts =
          {
              {"Backdrop3.jpg", {512, 384}},
              {"SelirBadan3.png", {469, 418}},
              {"SelirTangan3.png", {469, 463}},
              {"TabibBadan3.png", {560, 400}},
              {"TabibTangan3.png", {557, 450}},
              {"RajaBadan3.png", {245, 351}},
              {"RajaTangan3.png", {290, 536}, {0.1, 0.2}, rotated(60)},
              {"Pengawal1Badan.png", {419, 185}},
              {"Pengawal2Badan.png", {802, 187}},
              {"PermaisuriTanganKanan3.png", {490, 226}, {0.5, 0.8}, rotated(10)},
              {"PermaisuriTanganKiri3.png", {726, 243}, {0.5, 0.8}, rotated(-30)},
              {"Pengawal1TanganKanan.png", {363, 143}, {0.2, 0.8}},
              {"Pengawal2TanganKiri.png", {871, 205}, {0.8, 0.8}},
              {"PermaisuriBadan3.png", {612, 183}},
              {"Pengawal1TanganKiri.png", {505, 190}, {0.8, 0.2}, rotated(20)},
              {"Pengawal2TanganKanan.png", {695, 252}, {0.2, 0.3}, rotated(-20)},
          },
      .sounds =
          {
              {"sTabib", &P::sTabib, "sfx/03TabibTertawa"},
              {"sRaja", &P::sRaja, "sfx/03RajaMarahAlternatif"},
              {"sPermaisuri", &P::sPermaisuri, "sfx/03PermaisuriBerusahaMelepaskanDiri"},
              {"sSelir", &P::sSelir, "sfx/03SelirTertawa"},
          },
      // In hit order.
      .characters =
          {
              // the concubine shakes with laughter: body and hand bob four times
              {"Selir",
               {429, 343, 80, 200},
               &P::playAnimSelir,
               &P::bSelirFinish,
               {
                   {"SelirTangan3.png",
                    "sound `sSelir`; 4 × [move (0, 4) in 0.2; move (0, -4) in 0.2]; done"},
                   {"SelirBadan3.png",
                    "sound `sSelir`; 4 × [move (0, 2) in 0.2; move (0, -2) in 0.2]"},
               }},
              // the healer's hand shakes four times with his laugh
              {"Tabib",
               {514, 369, 88, 142},
               &P::playAnimTabib,
               &P::bTabibFinish,
               {
                   {"TabibTangan3.png",
                    "sound `sTabib`; 4 × [move (0, 3) in 0.2; move (0, -3) in 0.2]; done"},
               }},
              // the king's raised arm swings down 60° and back
              {"Raja",
               {127, 371, 208, 274},
               &P::playAnimRaja,
               &P::bRajaFinish,
               {
                   {"RajaTangan3.png",
                    "sound `sRaja`; turn -60 in 0.5; wait 0.8; turn 60 in 0.5; done"},
               }},
              // the guards pull: their arms swing while the queen's body and arms sink and rise
              // again; the queen's struggling sound plays
              {"Pengawal",
               {304, 24, 600, 300},
               &P::playAnimPengawal,
               &P::bPengawalFinish,
               {
                   {"Pengawal1TanganKanan.png",
                    "sound `sPermaisuri`; turn 30 in 0.5; wait 0.8; turn -30 in 0.5; done"},
                   {"Pengawal2TanganKiri.png", "turn -30 in 0.5; wait 0.8; turn 30 in 0.5"},
                   {"PermaisuriTanganKanan3.png",
                    "move (0, -10) in 0.5; wait 0.8; move (0, 10) in 0.5"},
                   {"PermaisuriTanganKiri3.png",
                    "move (0, -10) in 0.5; wait 0.8; move (0, 10) in 0.5"},
                   {"PermaisuriBadan3.png", "move (0, -5) in 0.5; wait 0.8; move (0, 5) in 0.5"},
                   {"Pengawal1TanganKiri.png", "turn -10 in 0.5; wait 0.8; turn 10 in 0.5"},
                   {"Pengawal2TanganKanan.png", "turn 10 in 0.5; wait 0.8; turn -10 in 0.5"},
               }},
          },
  };
  return page;
}

// Hand and body both bob four times in 0.4 second rounds, 1.6 seconds in all. The hand travels 4
// and the body 2, so they stay in rhythm while the hand visibly shakes more.
void SceneRead03::playAnimSelir() { page_.playAnim("Selir"); }
void SceneRead03::bSelirFinish() { page_.finish("Selir"); }
void SceneRead03::playAnimTabib() { page_.playAnim("Tabib"); }
void SceneRead03::bTabibFinish() { page_.finish("Tabib"); }
// The arm is created at 60 degrees. The turn of -60 brings it to 0, it rests for 0.8 seconds, and
// the turn of 60 restores the starting angle, so the next play begins from the same pose.
void SceneRead03::playAnimRaja() { page_.playAnim("Raja"); }
void SceneRead03::bRajaFinish() { page_.finish("Raja"); }
// The seven tracks share the timing 0.5 + 0.8 + 0.5, and a change to one alone would pull hands
// and queen apart. The guards mirror each other: the outer hands go from 0 to 30 and from 0 to
// -30, the inner ones from 20 to 10 and from -20 to -10, then back. The queen's arms sink 10 but
// her body only 5, which makes the arms seem to give way first.
void SceneRead03::playAnimPengawal() { page_.playAnim("Pengawal"); }
void SceneRead03::bPengawalFinish() { page_.finish("Pengawal"); }

void SceneRead03::sTabib() { page_.sound("sTabib"); }
void SceneRead03::sRaja() { page_.sound("sRaja"); }
// Started by the first guard's track, since no character on this page has the queen's name. The
// guards' hit box spans x 304 to 904 and takes in her body at x 612.
void SceneRead03::sPermaisuri() { page_.sound("sPermaisuri"); }
void SceneRead03::sSelir() { page_.sound("sSelir"); }
