/*
 * Holds the first story page as one table plus thin operations that forward to the shared page
 * template. A tap or the auto-play cycle calls a character's playAnim operation, which has the
 * template run the step texts of that character's parts. Sound steps name a sound operation, which
 * comes back here and is looked up in the sounds table to find its effect. The names in the step
 * texts, the tables and the operations below must therefore agree exactly.
 */
#include "scenes/story/pages/scene_read01.h"

#include "scenes/common/scene_registry.h"

// Page turns ask for scenes by class name: the previous button on page 2 asks for "SceneRead01".
NOLU_REGISTER_SCENE(SceneRead01);

namespace {
using P = SceneRead01;
using namespace story;
}  // namespace

const Catalogue<P>& SceneRead01::catalogue() {
  // Built once and shared by the page itself and by the static layout. With these voice delays the
  // lines start 0.5, 6.3, 11.0 and 17.0 s into the narration, and cekOtomatis follows at 23.8 s.
  // Relative moves and turns in the step texts must add up to zero, or the part would stand
  // elsewhere after each play; the fruit, which falls from y 423 to -37, uses an absolute place
  // step instead, and that has to repeat the position in its parts entry.
  static const Catalogue<P> page{
      .page = {.number = 1,
               .backgroundSound = "sfx/07Backsound",
               .voiceDelays = {5.8f, 4.7f, 6.0f},
               .cycle = {"Garuda", "Rambutan", "PenjualJeruk", "Raja", "Permaisuri", "Selir"}},
      // In adding order: later parts are drawn over earlier ones.
      .parts =
          {
              {"Backdrop1.jpg", {512, 384}},
              {"PagarIstana.png", {585, 94}},
              {"GarudaKecilBurung.png", {436, 577}},
              {"GarudaKecilSayap.png", {440, 587}, {0.1, 0.4}},
              {"RambutanBuah.png", {288, 423}, {0.5, 0.9}},
              {"PermaisuriBadan.png", {512, 282}},
              {"PermaisuriMata.png", {463, 343}, kCentre, sheet(53, 33)},
              {"PenjualJerukTangan.png", {228, 157}, {0.2, 0.2}},
              {"PenjualJerukBadan.png", {187, 149}},
              {"PenjualJerukJeruk.png", {195, 111}},
              {"SelirBadan.png", {817, 209}},
              {"SelirTangan.png", {800, 222}, {0.9, 0.1}},
              {"SelirKipas.png", {734, 319}, {0.5, 0}},
              {"RajaBadan.png", {605, 200}},
              {"RajaKepala.png", {591, 409}},
              {"RajaTangan.png", {502, 217}, {0.9, 0.1}},
          },
      .sounds =
          {
              {"sGaruda", &P::sGaruda, "sfx/01BurungTerbang"},
              {"sRambutan", &P::sRambutan, "sfx/mangga"},
              {"sRambutan2", &P::sRambutan2, "sfx/jambu"},
              {"sJeruk", &P::sJeruk, "sfx/jambu"},
              {"sPenjualJeruk", &P::sPenjualJeruk, "sfx/01penjualjeruk"},
              {"sRaja", &P::sRaja, "sfx/01RajaTertawa"},
              {"sPermaisuri", &P::sPermaisuri, "sfx/01PermaisuriTertawa"},
              {"sSelir", &P::sSelir, "sfx/01Kipas"},
          },
      // In hit order.
      .characters =
          {
              // the small eagle bobs up and down three times while its wing flaps
              {"Garuda",
               {387, 533, 100, 100},
               &P::playAnimGaruda,
               &P::bGarudaFinish,
               {
                   {"GarudaKecilBurung.png",
                    "sound `sGaruda`; 3 × [move (0, 5) in 0.2; move (0, -5) in 0.2]"},
                   {"GarudaKecilSayap.png", "3 × [turn -20 in 0.2; turn 20 in 0.2]; done"},
               }},
              // the fruit wobbles, drops 460 points with a second sound, tips over, and is put back
              // on the tree
              {"Rambutan",
               {255, 325, 67, 100},
               &P::playAnimRambutan,
               &P::bRambutanFinish,
               {
                   {"RambutanBuah.png",
                    "sound `sRambutan`; turn 30 in 0.2; turn -50 in 0.2; turn 30 in 0.2; "
                    "turn -10 in 0.2; move (0, -460) in 0.5; sound `sRambutan2`; "
                    "turn 90 in 0.1; wait 0.6; place (288, 423); rotation 0; fade in 0.5; done"},
               }},
              // the seller's hand swings and his body bobs, while an orange spins off in an arc and
              // is put back
              {"PenjualJeruk",
               {85, 70, 200, 200},
               &P::playAnimPenjualJeruk,
               &P::bPenjualJerukFinish,
               {
                   {"PenjualJerukTangan.png", "turn -30 in 0.5; wait 0.5; turn 30 in 0.5"},
                   {"PenjualJerukBadan.png",
                    "sound `sPenjualJeruk`; 3 × [move (0, -5) in 0.2; move (0, 5) in 0.2]"},
                   {"PenjualJerukJeruk.png",
                    "move (0, -5) in 0.2; move (0, 5) in 0.2; together { turn 360 in 1 "
                    "| jump (80, -100) in 1 with 1 hop of height 30 }; sound `sJeruk`; "
                    "wait 0.5; move (-80, 100) in 0; done"},
               }},
              // the king laughs: his head bobs three times and his hand swings up and back
              {"Raja",
               {530, -1, 120, 470},
               &P::playAnimRaja,
               &P::bRajaFinish,
               {
                   {"RajaKepala.png",
                    "sound `sRaja`; wait 0.2; 3 × [move (0, -5) in 0.2; move (0, 5) in 0.2]"},
                   {"RajaTangan.png", "turn 40 in 0.5; wait 0.5; turn -40 in 0.5; done"},
               }},
              // the queen laughs and blinks once (eye sheet, 0.2 s per frame)
              {"Permaisuri",
               {420, 84, 100, 300},
               &P::playAnimPermaisuri,
               &P::bPermaisuriFinish,
               {
                   {"PermaisuriMata.png", "sound `sPermaisuri`; frames (0.2 s each); done"},
               }},
              // the concubine fans herself: hand and fan flick twice
              {"Selir",
               {762, 5, 100, 400},
               &P::playAnimSelir,
               &P::bSelirFinish,
               {
                   {"SelirTangan.png",
                    "sound `sSelir`; turn -20 in 0.1; wait 0.2; turn 20 in 0.1; wait 0.2; "
                    "turn -20 in 0.1; wait 0.2; turn 20 in 0.1"},
                   {"SelirKipas.png",
                    "together { move (-24, -33) in 0.1 | turn -5 in 0.1 }; wait 0.2; "
                    "together { move (24, 33) in 0.1 | turn 5 in 0.1 }; wait 0.2; "
                    "together { move (-24, -33) in 0.1 | turn -5 in 0.1 }; wait 0.2; "
                    "together { move (24, 33) in 0.1 | turn 5 in 0.1 }; done"},
               }},
          },
  };
  return page;
}

// The name passed on is the key of the character's table entry, not the operation's name. The
// character counts as not ready from here until its finish operation runs.
void SceneRead01::playAnimGaruda() { page_.playAnim("Garuda"); }
// Makes the character ready for taps again and, in auto-play, hands over to the next ready one in
// the cycle.
void SceneRead01::bGarudaFinish() { page_.finish("Garuda"); }
void SceneRead01::playAnimRambutan() { page_.playAnim("Rambutan"); }
// The fruit is ready again only after its half-second fade in, when it already hangs at its old
// place.
void SceneRead01::bRambutanFinish() { page_.finish("Rambutan"); }
void SceneRead01::playAnimPenjualJeruk() { page_.playAnim("PenjualJeruk"); }
// The orange's sequence carries the done step because it runs longest: 1.9 s, against 1.5 s for
// the hand and 1.2 s for the body. On a shorter one, the seller could be started again while the
// orange was still away from its place.
void SceneRead01::bPenjualJerukFinish() { page_.finish("PenjualJeruk"); }
void SceneRead01::playAnimRaja() { page_.playAnim("Raja"); }
// The hand ends the king's animation at 1.5 s; the head has stopped at 1.4 s.
void SceneRead01::bRajaFinish() { page_.finish("Raja"); }
void SceneRead01::playAnimPermaisuri() { page_.playAnim("Permaisuri"); }
void SceneRead01::bPermaisuriFinish() { page_.finish("Permaisuri"); }
void SceneRead01::playAnimSelir() { page_.playAnim("Selir"); }
// Hand and fan both take 1.0 s, so the done step on the fan comes when both are back at rest.
void SceneRead01::bSelirFinish() { page_.finish("Selir"); }

// The string selects the row in the sounds table, and that row's effect is played; a name without
// a row plays nothing.
void SceneRead01::sGaruda() { page_.sound("sGaruda"); }
void SceneRead01::sRambutan() { page_.sound("sRambutan"); }
// The second sound of the fruit, started when its 0.5 s drop ends.
void SceneRead01::sRambutan2() { page_.sound("sRambutan2"); }
// Shares the effect "sfx/jambu" with sRambutan2 but keeps its own row, so either can be changed
// alone.
void SceneRead01::sJeruk() { page_.sound("sJeruk"); }
void SceneRead01::sPenjualJeruk() { page_.sound("sPenjualJeruk"); }
void SceneRead01::sRaja() { page_.sound("sRaja"); }
void SceneRead01::sPermaisuri() { page_.sound("sPermaisuri"); }
void SceneRead01::sSelir() { page_.sound("sSelir"); }
