/*
 * Describes story page 8, a cockfight with six characters that each run on parts of their own.
 * `catalogue()` holds everything that differs from page to page, and the methods under it are thin
 * links that pass a character's or a sound's name to `page_`. Within a character the tracks start
 * together and run side by side, and exactly one of them carries the `done` step. On this page
 * `done` stands in the track that ends last or ties for last, so a track that is made longer may
 * have to take it over.
 */
#include "scenes/story/pages/scene_read08.h"

#include "scenes/common/scene_registry.h"

NOLU_REGISTER_SCENE(SceneRead08);

namespace {
using P = SceneRead08;
using namespace story;
}  // namespace

// The table refers to this class's methods by pointer, so a renamed method stops the build here,
// while a renamed string does not.
const Catalogue<P>& SceneRead08::catalogue() {
  // Drawing order carries some of the meaning: the hero's hand is listed before his body and so
  // rises from behind him, and the loose feather comes before the rest of the beaten rooster and
  // lies behind it. `AyamKlengerEkor.png` starts rotated by -20, and its script counts from there.
  // The anchors after the positions are the points the parts turn about, given as fractions of the
  // image, so moving an anchor shifts the image as well as its swing.
  static const Catalogue<P> page{
      .page = {.number = 8,
               .backgroundSound = "sfx/08RiuhPenonton",
               .voiceDelays = {5.5f, 5.9f, 5.7f},
               .cycle = {"PenontonKurus", "PenontonGendut", "AyamJantan", "Bayuseta", "AyamMusuh",
                         "Musuh"}},
      // In adding order: later parts are drawn over earlier ones.
      .parts =
          {
              {"Backdrop8.jpg", {512, 384}},
              {"PenontonGendutBadan.png", {173, 294}},
              {"PenontonGendutKepala.png", {149, 432}},
              {"PenontonCungkringBadan.png", {85, 286}},
              {"PenontonCungkringRahangBawah.png", {69, 395}},
              {"PenontonCungkringKepala.png", {69, 416}},
              {"PenontonCungkringTangan.png", {59, 370}, {0.2, 0.8}},
              {"BayusetaTangan8.png", {546, 416}, {0.2, 0.5}},
              {"BayusetaBadan8.png", {540, 315}},
              {"OrangJengkelKaki.png", {860, 321}, {0.2, 0.6}},
              {"OrangJengkelBadan.png", {800, 190}, {0.5, 0.1}},
              {"AyamJagoBayusetaEkor.png", {279, 221}, {0.8, 0.5}},
              {"AyamJagoBayusetaParuhBawah.png", {398, 375}, {0.1, 0.1}},
              {"AyamJagoBayusetaBadan.png", {377, 229}},
              {"AyamJagoBayusetaKepala.png", {391, 343}},
              {"AyamJagoBayusetaSayap.png", {336, 269}, {0.8, 0.3}},
              {"AyamJagoBayusetaTembolok.png", {418, 358}},
              {"AyamKlengerBulu.png", {600, 300}},
              {"AyamKlengerEkor.png", {780, 151}, {0.2, 0.8}, rotated(-20)},
              {"AyamKlengerBadan.png", {689, 158}},
              {"AyamKlengerBolaMata.png", {584, 157}},
              {"AyamKlengerKaki.png", {775, 164}, {0.2, 0.2}},
              {"AyamKlengerSayap.png", {734, 191}, {0.3, 0.1}},
          },
      .sounds =
          {
              {"sPenontonKurus", &P::sPenontonKurus, "sfx/08OrangBerbisik"},
              {"sPenontonGendut", &P::sPenontonGendut, "sfx/08OrangDibisiki2"},
              {"sAyamBayuseta", &P::sAyamBayuseta, "sfx/06AyamBerkokok"},
              {"sAyamMusuh", &P::sAyamMusuh, "sfx/08AyamSekarat"},
              {"sMusuh", &P::sMusuh, "sfx/08BapakBapakMarah"},
              {"sBayuseta", &P::sBayuseta, "sfx/08Bayuseta"},
          },
      // In hit order.
      .characters =
          {
              // the thin spectator whispers: his jaw moves three times while his hand is raised and
              // lowered
              {"PenontonKurus",
               {36, 167, 74, 273},
               &P::playAnimPenontonKurus,
               &P::bPenontonKurusFinish,
               {
                   {"PenontonCungkringRahangBawah.png",
                    "wait 0.4; 3 × [move (0, -3) in 0.2; move (0, 3) in 0.2]"},
                   {"PenontonCungkringTangan.png",
                    "sound `sPenontonKurus`; turn -40 in 0.4; wait 1.2; turn 40 in 0.4; done"},
               }},
              // the fat spectator leans his head in to listen and back
              {"PenontonGendut",
               {112, 214, 100, 240},
               &P::playAnimPenontonGendut,
               &P::bPenontonGendutFinish,
               {
                   {"PenontonGendutKepala.png",
                    "sound `sPenontonGendut`; "
                    "together { move (-3, -3) in 0.3 | turn -5 in 0.3 }; wait 0.6; "
                    "together { move (3, 3) in 0.3 | turn 5 in 0.3 }; done"},
               }},
              // the hero's rooster crows: its beak opens and shuts, its wing flaps and its tail
              // turns and comes back
              {"AyamJantan",
               {229, 166, 212, 253},
               &P::playAnimAyamJantan,
               &P::bAyamJantanFinish,
               {
                   {"AyamJagoBayusetaEkor.png",
                    "sound `sAyamBayuseta`; turn -20 in 0.3; wait 1.5; turn 20 in 0.4; done"},
                   {"AyamJagoBayusetaParuhBawah.png",
                    "2 × [turn 40 in 0.2; turn -40 in 0.2]; turn 40 in 0.2; wait 0.5; "
                    "turn -40 in 0.3"},
                   {"AyamJagoBayusetaSayap.png",
                    "turn -25 in 0.2; 2 × [turn 50 in 0.4; turn -50 in 0.4]; turn 25 in 0.2"},
               }},
              // the hero raises his hand 80° and lowers it
              {"Bayuseta",
               {453, 184, 119, 300},
               &P::playAnimBayuseta,
               &P::bBayusetaFinish,
               {
                   {"BayusetaTangan8.png",
                    "sound `sBayuseta`; turn -80 in 0.3; wait 0.8; turn 80 in 0.3; done"},
               }},
              // the beaten rooster's eye pulses, a feather flutters down 150 points and fades, its
              // tail, leg and wing droop and recover
              {"AyamMusuh",
               {594, 127, 200, 151},
               &P::playAnimAyamMusuh,
               &P::bAyamMusuhFinish,
               {
                   {"AyamKlengerEkor.png",
                    "wait 0.6; turn 20 in 0.3; wait 1.5; turn -20 in 0.3; done"},
                   {"AyamKlengerBolaMata.png",
                    "sound `sAyamMusuh`; "
                    "3 × [together { scale 0.7 in 0.2 | move (0, -4) in 0.2 }; "
                    "together { scale 1 in 0.2 | move (0, 4) in 0.2 }]"},
                   {"AyamKlengerBulu.png",
                    "fade in 0.2; together { turn -20 in 0.3; turn 40 in 0.3; turn -40 in 0.3; "
                    "turn 20 in 0.3 | move (0, -150) in 1.2 }; fade out 0.2; move (0, 150) in 0"},
                   {"AyamKlengerKaki.png", "wait 0.3; turn -20 in 0.3; wait 1.5; turn 20 in 0.3"},
                   {"AyamKlengerSayap.png", "turn -20 in 0.3; wait 1.5; turn 20 in 0.3"},
               }},
              // the angry man stamps: his leg kicks twice while his body rocks
              {"Musuh",
               {697, 279, 230, 200},
               &P::playAnimMusuh,
               &P::bMusuhFinish,
               {
                   {"OrangJengkelKaki.png",
                    "sound `sMusuh`; 2 × [turn 60 in 0.2; turn -60 in 0.4]"},
                   {"OrangJengkelBadan.png", "2 × [turn 20 in 0.2; turn -20 in 0.4]; done"},
               }},
          },
  };
  // The boxes of the beaten rooster and the angry man share the columns from x 697 to 794 but not
  // a row: the first reaches up to y 127 + 151 = 278 and the second starts at 279. Raising the top
  // of the first would let it take taps meant for the man's lower edge, since it comes earlier in
  // the hit order.
  return page;
}

// The jaw moves only while the hand is up. The hand is raised by 0.4 s and starts down at 0.4 +
// 1.2 = 1.6 s, and the jaw waits 0.4 s, then makes 3 × 0.4 = 1.2 s of movement, ending at the same
// 1.6 s.
void SceneRead08::playAnimPenontonKurus() { page_.playAnim("PenontonKurus"); }
void SceneRead08::bPenontonKurusFinish() { page_.finish("PenontonKurus"); }
// Move and turn are grouped so that the head slides and tilts at once; the second group has the
// opposite signs and brings it back after 1.2 s.
void SceneRead08::playAnimPenontonGendut() { page_.playAnim("PenontonGendut"); }
void SceneRead08::bPenontonGendutFinish() { page_.finish("PenontonGendut"); }
// The wing first goes to -25, then swings by 50 between -25 and 25, and the last turn of 25 brings
// it level. That takes 0.2 + 2 × 0.8 + 0.2 = 2 s. The beak is done at 1.8 s and the tail at 2.2 s,
// so the tail's track holds `done`.
void SceneRead08::playAnimAyamJantan() { page_.playAnim("AyamJantan"); }
void SceneRead08::bAyamJantanFinish() { page_.finish("AyamJantan"); }
// The hand turns about a point near its left end, at 0.2 of its width, so a turn of -80 lifts the
// far end.
void SceneRead08::playAnimBayuseta() { page_.playAnim("Bayuseta"); }
void SceneRead08::bBayusetaFinish() { page_.finish("Bayuseta"); }
// Wing, leg and tail start at 0, 0.3 and 0.6 s with the same turn, hold and return times, so the
// droop runs through the body and the tail ends last, at 2.7 s. The tail goes from -20 to 0 and
// back. The feather's four turns add up to 0 and fill the 1.2 s of its fall; it is lifted back 150
// points only after fading out. Scale is an absolute value, unlike turns and moves, so the eye
// returns to size with `scale 1`.
void SceneRead08::playAnimAyamMusuh() { page_.playAnim("AyamMusuh"); }
void SceneRead08::bAyamMusuhFinish() { page_.finish("AyamMusuh"); }
// Leg and body use the same rhythm, 0.2 s out and 0.4 s back, and must keep it to stamp as one;
// two rounds take 1.2 s.
void SceneRead08::playAnimMusuh() { page_.playAnim("Musuh"); }
void SceneRead08::bMusuhFinish() { page_.finish("Musuh"); }

void SceneRead08::sPenontonKurus() { page_.sound("sPenontonKurus"); }
void SceneRead08::sPenontonGendut() { page_.sound("sPenontonGendut"); }
// Uses the same recording as the rooster of page 6, so replacing that audio file changes both
// pages.
void SceneRead08::sAyamBayuseta() { page_.sound("sAyamBayuseta"); }
void SceneRead08::sAyamMusuh() { page_.sound("sAyamMusuh"); }
void SceneRead08::sMusuh() { page_.sound("sMusuh"); }
void SceneRead08::sBayuseta() { page_.sound("sBayuseta"); }
