/*
 * Holds the data for a page with seven tappable characters and the small methods that pass their
 * keys on to page_. Unlike the other pages here, it switches on taps during auto-play. Parts of
 * one character run as parallel tracks that share no clock in the text, so their waits and
 * durations have to add up to matching times by hand. Several characters end away from where they
 * began and are put back by absolute steps, which makes each replay start from the same picture.
 */
#include "scenes/story/pages/scene_read04.h"

#include "scenes/common/scene_registry.h"

NOLU_REGISTER_SCENE(SceneRead04);

namespace {
using P = SceneRead04;
using namespace story;
}  // namespace

const Catalogue<P>& SceneRead04::catalogue() {
  // kCentre is written out for the beetle and the puff only because a fourth value follows it: the
  // beetle's flapping sheet and the puff's transparent start. The foreground is drawn over
  // everything except the iguana, which is added after it and so crawls in front. Home positions
  // appear twice, in the parts list and in the place steps of the skunk's tail and body, the
  // crouching guard's sword and the iguana; shifting a part means editing both, or it will jump on
  // its first replay.
  static const Catalogue<P> page{
      .page = {.number = 4,
               .backgroundSound = "sfx/BacksoundRead",
               .voiceDelays = {5.9f, 5.3f, 6.0f},
               .cycle = {"Sigung", "PengawalBerdiri", "PengawalJongkok", "Buntelan", "Permaisuri",
                         "Kumbang", "Bunglon"},
               // Taps start ready characters in auto-play too, each starting its own chain.
               .tapsInAutoPlay = true},
      // In adding order: later parts are drawn over earlier ones.
      .parts =
          {
              {"Backdrop4.jpg", {512, 384}},
              {"Kumbang.png", {720, 465}, kCentre, flappingSheet(43, 51)},
              {"Buntelan.png", {660, 222}, {0.9, 0.5}},
              {"SigungEkor.png", {168, 207}, {0.1, 0.1}},
              {"SigungBadan.png", {108, 200}},
              {"SigungAsepKentut.png", {178, 200}, kCentre, transparent()},
              {"PengawalBerdiriBadan.png", {306, 333}},
              {"PengawalBerdiriKepala.png", {289, 552}},
              {"PengawalBerdiriPedang.png", {244, 364}},
              {"PengawalBerdiriTangan.png", {244, 407}},
              {"PengawalJongkokBadan.png", {400, 223}},
              {"PengawalJongkokKepala.png", {464, 308}},
              {"PengawalJongkokPedang.png", {323, 187}},
              {"PengawalJongkokTangan.png", {460, 208}},
              {"PermaisuriBadan4.png", {688, 269}},
              {"PermaisuriTangan4.png", {612, 253}, {0.1, 0.2}},
              {"Foreground4.png", {512, 384}},
              {"Iguana.png", {957, 340}},
          },
      .sounds =
          {
              {"sSigung", &P::sSigung, "sfx/04SigungKentut"},
              {"sPengawalBerdiri", &P::sPengawalBerdiri, "sfx/04Pengawal2"},
              {"sPengawalJongkok", &P::sPengawalJongkok, "sfx/04PengawalMenunduki"},
              {"sBuntelan", &P::sBuntelan, "sfx/04Buntelan"},
              {"sPermaisuri", &P::sPermaisuri, "sfx/04Permaisuri2"},
              {"sKumbang", &P::sKumbang, "sfx/04SeranggaTerbang"},
              {"sPedang", &P::sPedang, "sfx/04pedang"},
              {"sBunglon", &P::sBunglon, "sfx/04KadalMerayap"},
          },
      // In hit order.
      .characters =
          {
              // the skunk lifts its tail, a puff of smell fades in and out, and the skunk hops
              // twice to the left and is put back
              {"Sigung",
               {5, 162, 200, 100},
               &P::playAnimSigung,
               &P::bSigungFinish,
               {
                   {"SigungEkor.png",
                    "turn -70 in 0.3; sound `sSigung`; together { turn 70 in 0.5 "
                    "| jump (-150, 0) in 0.9 with 1 hop of height 50 }; "
                    "jump (-150, 0) in 0.9 with 1 hop of height 50; place (168, 207)"},
                   {"SigungAsepKentut.png", "wait 0.5; fade in 0.2; wait 0.3; fade out 0.2"},
                   {"SigungBadan.png",
                    "wait 0.3; 2 × jump (-150, 0) in 0.9 with 1 hop of height 50; "
                    "place (108, 200); done"},
               }},
              // the standing guard tilts his head and back
              {"PengawalBerdiri",
               {238, 279, 110, 310},
               &P::playAnimPengawalBerdiri,
               &P::bPengawalBerdiriFinish,
               {
                   {"PengawalBerdiriKepala.png",
                    "sound `sPengawalBerdiri`; turn 10 in 0.5; wait 0.7; turn -10 in 0.5; done"},
               }},
              // the crouching guard bows his head while his sword drops with a clang, then the
              // sword is put back
              {"PengawalJongkok",
               {363, 118, 138, 235},
               &P::playAnimPengawalJongkok,
               &P::bPengawalJongkokFinish,
               {
                   {"PengawalJongkokKepala.png",
                    "sound `sPengawalJongkok`; turn 20 in 0.5; wait 0.8; turn -20 in 0.5"},
                   {"PengawalJongkokPedang.png",
                    "together { turn 20 in 0.5 | move (0, -70) in 0.5 }; sound `sPedang`; "
                    "wait 0.8; turn -20 in 0; place (323, 187); fade in 0.5; done"},
               }},
              // the bundle flips over and bounces back
              {"Buntelan",
               {511, 176, 103, 111},
               &P::playAnimBuntelan,
               &P::bBuntelanFinish,
               {
                   {"Buntelan.png",
                    "sound `sBuntelan`; ease-in 0.9 { turn 180 in 0.8 }; "
                    "bounce-out { turn -180 in 0.5 }; done"},
               }},
              // the queen waves her hand twice
              {"Permaisuri",
               {623, 137, 121, 265},
               &P::playAnimPermaisuri,
               &P::bPermaisuriFinish,
               {
                   {"PermaisuriTangan4.png",
                    "sound `sPermaisuri`; turn 20 in 0.5; wait 0.3; turn -20 in 0.5; wait 0.3; "
                    "turn 20 in 0.5; wait 0.3; turn -20 in 0.5; done"},
               }},
              // the beetle flies up, turns upside down, flies down, rights itself and flies back up
              // to its place
              {"Kumbang",
               {683, 426, 74, 75},
               &P::playAnimKumbang,
               &P::bKumbangFinish,
               {
                   {"Kumbang.png",
                    "sound `sKumbang`; move (0, 100) in 1.2; flip on; move (0, -140) in 1.7; "
                    "flip off; move (0, 40) in 0.7; done"},
               }},
              // the iguana crawls up and to the left in two moves and is put back
              {"Bunglon",
               {899, 280, 116, 146},
               &P::playAnimBunglon,
               &P::bBunglonFinish,
               {
                   {"Iguana.png",
                    "sound `sBunglon`; together { turn 10 in 0.5 | move (20, 80) in 0.5 }; "
                    "wait 0.5; together { turn -35 in 0.5 | move (-86, 86) in 0.5 }; wait 0.5; "
                    "rotation 0; place (957, 340); fade in 0.5; done"},
               }},
          },
  };
  return page;
}

// Tail and body are separate pictures and must hop together. The tail spends 0.3 seconds lifting
// and then hops twice for 0.9; the body waits 0.3 before the same two hops, so both finish at 2.1.
// Two hops of -150 take the body from x 108 to -192 and the tail from 168 to -132, past the left
// edge, before they are placed back. The puff begins transparent, shows from 0.5 and has faded
// again by 1.2, ready for another play.
void SceneRead04::playAnimSigung() { page_.playAnim("Sigung"); }
void SceneRead04::bSigungFinish() { page_.finish("Sigung"); }
// The head leaves and regains its angle in 0.5 + 0.7 + 0.5 = 1.7 seconds; the guard's body, sword
// and hand have no track and stay still.
void SceneRead04::playAnimPengawalBerdiri() { page_.playAnim("PengawalBerdiri"); }
void SceneRead04::bPengawalBerdiriFinish() { page_.finish("PengawalBerdiri"); }
// The sword falls from (323, 187) to (323, 117) in 0.5 seconds, and its clang comes after that
// step so that it marks the landing. It then lies for 0.8, is straightened and placed at once, and
// fades in for 0.5. That makes 1.8 seconds, the same as the head's bow.
void SceneRead04::playAnimPengawalJongkok() { page_.playAnim("PengawalJongkok"); }
void SceneRead04::bPengawalJongkokFinish() { page_.finish("PengawalJongkok"); }
// The pivot at (0.9, 0.5) lies near the right end, so the half turn throws the bundle over to the
// other side instead of spinning it on the spot. The way back takes 0.5 seconds against 0.8 out.
void SceneRead04::playAnimBuntelan() { page_.playAnim("Buntelan"); }
void SceneRead04::bBuntelanFinish() { page_.finish("Buntelan"); }
void SceneRead04::playAnimPermaisuri() { page_.playAnim("Permaisuri"); }
void SceneRead04::bPermaisuriFinish() { page_.finish("Permaisuri"); }
// The height goes 465, 565, 425 and back to 465, since 100 - 140 + 40 is zero; no place step is
// needed as long as that sum holds. Flip on and flip off have to stay paired, or the beetle would
// start its next flight upside down.
void SceneRead04::playAnimKumbang() { page_.playAnim("Kumbang"); }
void SceneRead04::bKumbangFinish() { page_.finish("Kumbang"); }
// The iguana moves from (957, 340) to (977, 420) and then (891, 506), turning to 10 and on to -25.
// The script clears the angle with an absolute rotation 0 instead of turning 25 back, so the turns
// can be retuned without a matching correction. The character's key differs from the picture's
// name, and calls have to use the key.
void SceneRead04::playAnimBunglon() { page_.playAnim("Bunglon"); }
void SceneRead04::bBunglonFinish() { page_.finish("Bunglon"); }

void SceneRead04::sSigung() { page_.sound("sSigung"); }
void SceneRead04::sPengawalBerdiri() { page_.sound("sPengawalBerdiri"); }
void SceneRead04::sPengawalJongkok() { page_.sound("sPengawalJongkok"); }
void SceneRead04::sBuntelan() { page_.sound("sBuntelan"); }
void SceneRead04::sPermaisuri() { page_.sound("sPermaisuri"); }
void SceneRead04::sKumbang() { page_.sound("sKumbang"); }
// The second sound of the crouching guard, started from the sword's track; it has no character of
// its own, unlike the other sounds on this page.
void SceneRead04::sPedang() { page_.sound("sPedang"); }
void SceneRead04::sBunglon() { page_.sound("sBunglon"); }
