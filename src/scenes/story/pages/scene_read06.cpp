/*
 * Describes story page 6 as one table of data and ties that table to the scene's methods.
 * `catalogue()` lists the drawn parts, the sounds and the characters, and each character holds a
 * box, two method pointers and one script per moving part. The methods below the table only pass a
 * name back to `page_`, so that name links a method to its row. The egg and the rooster share
 * state on screen: the egg's script opens the shell and shows the rooster, and the rooster's
 * script undoes both, so the two fit together when they alternate, egg first.
 */
#include "scenes/story/pages/scene_read06.h"

#include "scenes/common/scene_registry.h"

NOLU_REGISTER_SCENE(SceneRead06);

namespace {
using P = SceneRead06;
using namespace story;
}  // namespace

// The table is a function-local static, built on the first call and returned by reference
// afterwards. It is const and shared by all instances of the scene, so nothing that changes during
// a visit, such as an angle or an opacity, can be kept in it.
const Catalogue<P>& SceneRead06::catalogue() {
  // `.cycle` names `Telur` before `AyamJago`, the reverse of the hit order, so that the rooster
  // has been faded in before its own script fades it out. The two wings use one image, and the
  // suffixes "(1)" and "(2)" keep them apart; scripts must use the full name with its suffix. One
  // wing is listed before the chick's body and one after it, which puts the body between them.
  static const Catalogue<P> page{
      .page = {.number = 6,
               .backgroundSound = "sfx/06backsoundairterjun",
               .voiceDelays = {5.8f, 6.4f, 5.8f},
               .cycle = {"Bayuseta", "Telur", "AyamJago"}},
      // In adding order: later parts are drawn over earlier ones.
      .parts =
          {
              {"Backdrop6.jpg", {512, 384}},
              {"AyamJagoEkor.png", {157, 202}, {0.8, 0.5}, transparent()},
              {"AyamJagoParuhBawah.png", {281, 346}, {0.1, 0.2}, transparent()},
              {"AyamJagoBadan.png", {261, 182}, kCentre, transparent()},
              {"AyamJagoSayap.png", {252, 237}, {0.8, 0.8}, transparent()},
              {"AyamJagoKepala.png", {275, 315}, kCentre, transparent()},
              {"AyamKecilSayap.png (1)", {495, 129}, {0.8, 0.5}, transparent()},
              {"AyamKecilBadan.png", {500, 110}, kCentre, transparent()},
              {"AyamKecilSayap.png (2)", {491, 118}, {0.8, 0.5}, transparent()},
              {"BayusetaBadan6.png", {768, 200}},
              {"BayusetaKepala6.png", {647, 334}},
              {"Telur1.png", {475, 63}, {0, 0}},
              {"Telur2.png", {572, 63}, {1, 0}},
              {"Foreground6.png", {512, 112}},
          },
      .sounds =
          {
              {"sAyam", &P::sAyam, "sfx/06AyamBerkokok"},
              {"sTelur", &P::sTelur, "sfx/06TelurMenetas"},
              {"sTelur2", &P::sTelur2, "sfx/06telurnutup"},
              {"sDramatis", &P::sDramatis, "sfx/06dramatis"},
              {"sAyamKecil", &P::sAyamKecil, "sfx/06AnakAyam"},
              {"sBayuseta", &P::sBayuseta, "sfx/06Bayuseta"},
          },
      // In hit order.
      .characters =
          {
              // the rooster crows, then fades out over 2.4 s; at 4 s the egg halves close with a
              // sound, until 4.1 s
              {"AyamJago",
               {50, 63, 300, 335},
               &P::playAnimAyamJago,
               &P::bAyamJagoFinish,
               {
                   {"AyamJagoEkor.png",
                    "sound `sAyam`; turn -18 in 0.5; wait 0.5; turn 18 in 0.5; fade out 2.4; "
                    "done"},
                   {"AyamJagoParuhBawah.png",
                    "turn 10 in 0.2; turn -10 in 0.2; turn 10 in 0.2; wait 0.4; "
                    "turn -10 in 0.2; wait 0.3; fade out 2.4"},
                   {"AyamJagoBadan.png", "wait 1.5; fade out 2.4"},
                   {"AyamJagoSayap.png", "turn 25 in 0.5; wait 0.5; turn -25 in 0.5; fade out 2.4"},
                   {"AyamJagoKepala.png", "wait 1.5; fade out 2.4"},
                   {"Telur1.png", "wait 4; sound `sTelur2`; turn 30 in 0.1"},
                   {"Telur2.png", "wait 4; turn -30 in 0.1"},
               }},
              // the egg halves open, the chick fades in, hops 200 points to the left flapping its
              // wings, fades out and moves back unseen; at 2.2 s the rooster fades in with a hop in
              // place and a dramatic sound, until 2.6 s
              {"Telur",
               {475, 50, 100, 100},
               &P::playAnimTelur,
               &P::bTelurFinish,
               {
                   {"Telur1.png", "turn -30 in 0.2"},
                   {"Telur2.png", "sound `sTelur`; turn 30 in 0.2"},
                   {"AyamKecilBadan.png",
                    "wait 0.2; fade in 0.2; sound `sAyamKecil`; "
                    "jump (-200, 0) in 0.8 with 1 hop of height 80; wait 0.5; fade out 0.5; "
                    "move (200, 0) in 0"},
                   {"AyamKecilSayap.png (1)",
                    "wait 0.2; fade in 0.2; "
                    "together { jump (-200, 0) in 0.8 with 1 hop of height 80 "
                    "| 2 × [turn -30 in 0.2; turn 30 in 0.2] }; wait 0.5; fade out 0.5; "
                    "move (200, 0) in 0"},
                   {"AyamKecilSayap.png (2)",
                    "wait 0.2; fade in 0.2; "
                    "together { jump (-200, 0) in 0.8 with 1 hop of height 80 "
                    "| 2 × [turn -30 in 0.2; turn 30 in 0.2] }; wait 0.5; fade out 0.5; "
                    "move (200, 0) in 0; done"},
                   {"AyamJagoEkor.png",
                    "wait 2.2; "
                    "together { fade in 0.2 | jump (0, 0) in 0.4 with 1 hop of height 100 }"},
                   {"AyamJagoParuhBawah.png",
                    "wait 2.2; "
                    "together { fade in 0.2 | jump (0, 0) in 0.4 with 1 hop of height 100 }"},
                   {"AyamJagoBadan.png",
                    "wait 2.2; "
                    "together { fade in 0.2 | jump (0, 0) in 0.4 with 1 hop of height 100 }"},
                   {"AyamJagoSayap.png",
                    "wait 2.2; sound `sDramatis`; "
                    "together { fade in 0.2 | jump (0, 0) in 0.4 with 1 hop of height 100 }"},
                   {"AyamJagoKepala.png",
                    "wait 2.2; "
                    "together { fade in 0.2 | jump (0, 0) in 0.4 with 1 hop of height 100 }"},
               }},
              // the boy tilts his head and back
              {"Bayuseta",
               {608, 67, 303, 332},
               &P::playAnimBayuseta,
               &P::bBayusetaFinish,
               {
                   {"BayusetaKepala6.png",
                    "sound `sBayuseta`; turn 8 in 0.5; wait 0.5; turn -8 in 0.5; done"},
               }},
          },
  };
  return page;
}

// The five rooster tracks must reach their fade together, or the bird would vanish in pieces. Each
// gets there at 1.5 s: the tail and wing by 0.5 + 0.5 + 0.5, the beak by 3 × 0.2 + 0.4 + 0.2 +
// 0.3, the body and head by a plain wait. The fade ends at 3.9 s, just before the egg halves move
// at 4 s.
void SceneRead06::playAnimAyamJago() { page_.playAnim("AyamJago"); }
void SceneRead06::bAyamJagoFinish() { page_.finish("AyamJago"); }
// The chick's tracks last 0.2 + 0.2 + 0.8 + 0.5 + 0.5 = 2.2 s, which is the wait at the head of
// each rooster track, so changing one length means changing the other. Two flaps of 0.4 s fill the
// 0.8 s hop. Without the last move of 200 points, the next hatching would start 200 points too far
// left.
void SceneRead06::playAnimTelur() { page_.playAnim("Telur"); }
void SceneRead06::bTelurFinish() { page_.finish("Telur"); }
// Turns are relative, so the 8 and the -8 must cancel, or the head would end each run at a new
// angle.
void SceneRead06::playAnimBayuseta() { page_.playAnim("Bayuseta"); }
void SceneRead06::bBayusetaFinish() { page_.finish("Bayuseta"); }

// Scripts name a sound in backquotes, and the `.sounds` row with that name holds both the method
// and the audio path. The name is a plain string here, in the row and in the script, so the
// compiler won't notice when one of the three is renamed alone.
void SceneRead06::sAyam() { page_.sound("sAyam"); }
void SceneRead06::sTelur() { page_.sound("sTelur"); }
void SceneRead06::sTelur2() { page_.sound("sTelur2"); }
// Only the wing's track asks for this sound, although five rooster parts start moving at the same
// moment.
void SceneRead06::sDramatis() { page_.sound("sDramatis"); }
void SceneRead06::sAyamKecil() { page_.sound("sAyamKecil"); }
void SceneRead06::sBayuseta() { page_.sound("sBayuseta"); }
