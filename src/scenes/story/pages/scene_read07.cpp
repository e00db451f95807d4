/*
 * Describes story page 7, where four characters move on their own and two of them also bring up a
 * speech balloon. The table in `catalogue()` holds the drawing order, the sounds and the timed
 * scripts, and the short methods below it lead from a method pointer in the table back to the row
 * of the same name. No part is moved by more than one character, but both balloons appear at
 * nearly the same place. The tracks of one character are kept in step only by their waits and
 * durations, so a change to one often needs a change to its neighbours.
 */
#include "scenes/story/pages/scene_read07.h"

#include "scenes/common/scene_registry.h"

NOLU_REGISTER_SCENE(SceneRead07);

namespace {
using P = SceneRead07;
using namespace story;
}  // namespace

// Built once, on the first call, then handed out by reference to the same constant table.
const Catalogue<P>& SceneRead07::catalogue() {
  // Each king figure is listed right after its balloon, so it is drawn inside the balloon and not
  // behind it. The queen's pair comes after the hero's pair and would cover it if both were
  // showing. The hero's shoulder is listed before his body and his hand after it, so the arm
  // passes from behind him to the front. The rooster's four parts follow the foreground and stand
  // in front of it.
  static const Catalogue<P> page{
      .page = {.number = 7,
               .backgroundSound = "sfx/07Backsound",
               .voiceDelays = {5.9f, 6.0f, 6.9f},
               .cycle = {"Jago", "Bayuseta", "Permaisuri", "Cacing"},
               // The voice switch stays visible and working in auto-play.
               .voiceSwitchInAutoPlay = true},
      // In adding order: later parts are drawn over earlier ones.
      .parts =
          {
              {"Backdrop7.jpg", {512, 384}},
              {"BayusetaBahu7.png", {529, 287}, {0.8, 0.8}},
              {"BayusetaBadan7.png", {580, 191}},
              {"BayusetaTangan7.png", {500, 254}, {0.9, 0.1}},
              {"PermaisuriBadanJemur.png", {753, 208}},
              {"PermaisuriTanganJemur.png", {742, 269}, {0.1, 0.65}},
              {"Cacing.png", {479, 85}},
              {"BalonKataBayuseta.png", {620, 474}, kCentre, transparent()},
              {"RajaSiluet.png", {620, 484}, kCentre, transparent()},
              {"BalonKataPermaisuri.png", {620, 476}, kCentre, transparent()},
              {"RajaMuncul.png", {623, 482}, kCentre, transparent()},
              {"Foreground7.png", {512, 62}},
              {"AyamJagoEkor7.png", {381, 249}, {0.2, 0.5}},
              {"AyamJagoBadan7.png", {300, 202}},
              {"AyamJagoKepala7.png", {225, 320}, {0.65, 1}},
              {"AyamJagoSayap7.png", {310, 301}, {0.2, 0.8}},
          },
      .sounds =
          {
              {"sJago", &P::sJago, "sfx/07AyamMakan"},
              {"sJagung", &P::sJagung, "sfx/07BayusetaMelemparJagung"},
              {"sBayuseta", &P::sBayuseta, "sfx/07Bayuseta2"},
              {"sCacing", &P::sCacing, "sfx/07CacingMasukDalam Tanah"},
              {"sPermaisuri", &P::sPermaisuri, "sfx/07IbuMengeringkanBaju"},
          },
      // In hit order.
      .characters =
          {
              // the rooster pecks: its head dips, its tail and wing turn and come back
              {"Jago",
               {107, 104, 320, 222},
               &P::playAnimJago,
               &P::bJagoFinish,
               {
                   {"AyamJagoEkor7.png",
                    "sound `sJago`; wait 0.2; turn -20 in 0.3; wait 0.4; turn 20 in 0.3"},
                   {"AyamJagoKepala7.png",
                    "move (-5, -26) in 0.4; wait 0.4; move (5, 26) in 0.4; done"},
                   {"AyamJagoSayap7.png", "turn 15 in 0.3; wait 0.6; turn -15 in 0.3"},
               }},
              // the hero throws corn (shoulder and hand swing), then his speech balloon fades in
              // with the king's silhouette in it, and both fade out again
              {"Bayuseta",
               {524, 107, 103, 275},
               &P::playAnimBayuseta,
               &P::bBayusetaFinish,
               {
                   {"BayusetaBahu7.png", "turn 15 in 0.2; wait 0.4; turn -15 in 0.2"},
                   {"BayusetaTangan7.png",
                    "sound `sJagung`; turn 30 in 0.2; wait 0.4; turn -30 in 0.2"},
                   {"BalonKataBayuseta.png",
                    "wait 0.8; sound `sBayuseta`; fade in 0.8; wait 1.9; fade out 0.8; done"},
                   {"RajaSiluet.png", "wait 1.6; fade in 0.4; wait 1.5; fade out 0.4"},
               }},
              // the queen hangs up the washing (hand), then her speech balloon fades in with the
              // king in it, and both fade out again
              {"Permaisuri",
               {708, 109, 110, 300},
               &P::playAnimPermaisuri,
               &P::bPermaisuriFinish,
               {
                   {"PermaisuriTanganJemur.png",
                    "sound `sPermaisuri`; turn -10 in 0.4; wait 0.2; turn 10 in 0.4"},
                   {"BalonKataPermaisuri.png",
                    "wait 0.8; fade in 0.8; wait 1.9; fade out 0.8; done"},
                   {"RajaMuncul.png", "wait 1.6; fade in 0.4; wait 1.5; fade out 0.4"},
               }},
              // the worm wriggles up and down twice
              {"Cacing",
               {429, 82, 95, 85},
               &P::playAnimCacing,
               &P::bCacingFinish,
               {
                   {"Cacing.png",
                    "sound `sCacing`; 2 × [together { turn 20 in 0.3 | move (0, 15) in 0.3 }; "
                    "together { turn -20 in 0.3 | move (0, -15) in 0.3 }]; done"},
               }},
          },
  };
  // The boxes are x, y, width and height, and here they lie very close: the rooster's ends at x
  // 107 + 320 = 427 and the worm's starts at 429, while the worm's right edge, 429 + 95 = 524, is
  // the hero's left edge. Widening one makes the hit order matter.
  return page;
}

// Tail, head and wing all take 1.2 s, for example 0.2 + 0.3 + 0.4 + 0.3 for the tail, so the peck
// ends as one movement. The head's two moves, (-5, -26) and (5, 26), cancel.
void SceneRead07::playAnimJago() { page_.playAnim("Jago"); }
void SceneRead07::bJagoFinish() { page_.finish("Jago"); }
void SceneRead07::playAnimBayuseta() { page_.playAnim("Bayuseta"); }
void SceneRead07::bBayusetaFinish() { page_.finish("Bayuseta"); }
// The balloon keeps the hero's timing, but the hand needs 0.4 + 0.2 + 0.4 = 1 s, so it is still
// coming down when the balloon starts at 0.8 s.
void SceneRead07::playAnimPermaisuri() { page_.playAnim("Permaisuri"); }
void SceneRead07::bPermaisuriFinish() { page_.finish("Permaisuri"); }
// Each `together` group runs a turn and a move of equal length, and the second group reverses the
// first, so the worm is back in place after each of its two rounds of 0.6 s.
void SceneRead07::playAnimCacing() { page_.playAnim("Cacing"); }
void SceneRead07::bCacingFinish() { page_.finish("Cacing"); }

void SceneRead07::sJago() { page_.sound("sJago"); }
// Started by the hand's track at the throw; `sBayuseta` follows 0.8 s later from the balloon's
// track.
void SceneRead07::sJagung() { page_.sound("sJagung"); }
void SceneRead07::sBayuseta() { page_.sound("sBayuseta"); }
void SceneRead07::sCacing() { page_.sound("sCacing"); }
void SceneRead07::sPermaisuri() { page_.sound("sPermaisuri"); }
