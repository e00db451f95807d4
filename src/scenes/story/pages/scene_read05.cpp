/*
 * Supplies a page with seven tappable characters and forwards their play, finish and sound calls
 * by key to page_. Most of the work is in the scripts, which here bring parts home mainly by
 * relative steps that add up to zero, so changing one number in such a chain calls for a balancing
 * change in another. A step with duration 0 acts as an instant relocation between two visible
 * movements. Where several parts form one body, their tracks repeat the same steps and have to be
 * edited alike.
 */
#include "scenes/story/pages/scene_read05.h"

#include "scenes/common/scene_registry.h"

NOLU_REGISTER_SCENE(SceneRead05);

namespace {
using P = SceneRead05;
using namespace story;
}  // namespace

const Catalogue<P>& SceneRead05::catalogue() {
  // The grasshopper uses one picture for two legs; the suffixes (1) and (2) give the parts
  // different names, so a script can address either one. The second leg starts at -50, and the two
  // scripts turn in opposite directions. The axe is drawn after the boy's parts and therefore
  // passes in front of them. The wind wheel comes second, right after the backdrop, so anything
  // that overlaps it covers it.
  static const Catalogue<P> page{
      .page = {.number = 5,
               .backgroundSound = "sfx/05BacksoundDesa",
               .voiceDelays = {5.7f, 6.2f, 6.6f},
               .cycle = {"Badak", "Kapak", "Elang", "Bayuseta", "Permaisuri", "Belalang",
                         "Kincir"}},
      // In adding order: later parts are drawn over earlier ones.
      .parts =
          {
              {"Backdrop5.jpg", {512, 384}},
              {"KincirRumah.png", {580, 248}},
              {"BadakBadan.png", {145, 94}},
              {"BadakKepala.png", {70, 116}},
              {"BurungGaruda.png", {700, 621}},
              {"BayusetaKucir1.png", {471, 486}},
              {"BayusetaKucir2.png", {445, 463}},
              {"BayusetaBadan.png", {400, 269}},
              {"BayusetaDaunPotonganBatang.png", {307, 504}},
              {"BayusetaTangan.png", {527, 449}, {0.1, 0.2}},
              {"BayusetaUlatPotonganBatang.png", {263, 500}},
              {"Kapak.png", {220, 200}},
              {"PermaisuriBadan5.png", {700, 194}},
              {"PermaisuriTanganKanan5.png", {683, 261}},
              {"PermaisuriTanganKiri5.png", {724, 260}},
              {"PermaisuriLap5.png", {710, 257}},
              {"Foreground5.png", {512, 125}},
              {"BelalangBadan.png", {900, 188}},
              {"BelalangKepala.png", {861, 223}},
              {"BelalangTangan.png (1)", {878, 200}, {1, 0.6}},
              {"BelalangTangan.png (2)", {878, 200}, {1, 0.6}, rotated(-50)},
          },
      .sounds =
          {
              {"sBadak", &P::sBadak, "sfx/05Badak"},
              {"sKapak", &P::sKapak, "sfx/05Kapak"},
              {"sElang", &P::sElang, "sfx/05Elang"},
              {"sBayuseta", &P::sBayuseta, "sfx/05BayusetaAlternatif"},
              {"sPermaisuri", &P::sPermaisuri, "sfx/05IbuBayuseta"},
              {"sBelalang", &P::sBelalang, "sfx/05Belalang"},
              {"sKipas", &P::sKipas, "sfx/05Kipas"},
          },
      // In hit order.
      .characters =
          {
              // the rhinoceros hops off to the left, comes back in from the right and hops back to
              // its place
              {"Badak",
               {8, 62, 151, 100},
               &P::playAnimBadak,
               &P::bBadakFinish,
               {
                   {"BadakBadan.png",
                    "sound `sBadak`; jump (-250, 0) in 2 with 4 hops of height 7; wait 1.3; "
                    "move (400, -30) in 0; jump (-150, 30) in 2 with 3 hops of height 7; done"},
                   {"BadakKepala.png",
                    "jump (-250, 0) in 2 with 4 hops of height 7; wait 1.3; "
                    "move (400, -30) in 0; jump (-150, 30) in 2 with 3 hops of height 7"},
               }},
              // the axe rises, spins one and a half turns and drops back spinning half a turn more
              {"Kapak",
               {167, 101, 130, 205},
               &P::playAnimKapak,
               &P::bKapakFinish,
               {
                   {"Kapak.png",
                    "move (0, 150) in 0.8; sound `sKapak`; turn -540 in 0.5; "
                    "together { move (0, -150) in 0.3 | turn -180 in 0.3 }; done"},
               }},
              // the eagle flies off to the upper left, comes back in from the lower right and flies
              // back to its place
              {"Elang",
               {623, 567, 154, 100},
               &P::playAnimElang,
               &P::bElangFinish,
               {
                   {"BurungGaruda.png",
                    "sound `sElang`; move (-300, 200) in 0.8; wait 1; move (600, -400) in 0; "
                    "move (-300, 200) in 0.8; done"},
               }},
              // the boy's hand chops down and back while the leaf piece and the caterpillar piece
              // fly off in arcs and are put back
              {"Bayuseta",
               {327, 90, 210, 450},
               &P::playAnimBayuseta,
               &P::bBayusetaFinish,
               {
                   {"BayusetaDaunPotonganBatang.png",
                    "sound `sBayuseta`; "
                    "together { ease-out 0.8 { jump (80, -450) in 1.4 with 1 hop of height 150 } "
                    "| turn 80 in 1.2 }; wait 0.5; place (307, 504); turn -80 in 0"},
                   {"BayusetaTangan.png", "turn -45 in 0.8; wait 0.5; turn 45 in 0.8; done"},
                   {"BayusetaUlatPotonganBatang.png",
                    "together { ease-out 0.8 { jump (-60, -400) in 1.2 with 1 hop of height 150 } "
                    "| turn 80 in 1.2 }; wait 0.5; place (263, 500); turn -80 in 0"},
               }},
              // the queen wipes: hands and cloth dip and rise once
              {"Permaisuri",
               {645, 63, 100, 280},
               &P::playAnimPermaisuri,
               &P::bPermaisuriFinish,
               {
                   {"PermaisuriTanganKiri5.png",
                    "sound `sPermaisuri`; move (0, -5) in 0.2; move (0, 8) in 0.4; "
                    "move (0, -3) in 0.2"},
                   {"PermaisuriTanganKanan5.png",
                    "move (0, -2) in 0.2; move (0, 4) in 0.4; move (0, -2) in 0.2"},
                   {"PermaisuriLap5.png",
                    "move (0, -10) in 0.2; move (0, 15) in 0.4; move (0, -5) in 0.2; done"},
               }},
              // the grasshopper rubs its legs twice and then shakes its head
              {"Belalang",
               {826, 154, 105, 92},
               &P::playAnimBelalang,
               &P::bBelalangFinish,
               {
                   {"BelalangKepala.png",
                    "sound `sBelalang`; wait 0.8; 2 × [turn -10 in 0.1; turn 10 in 0.1]; done"},
                   {"BelalangTangan.png (1)", "2 × [turn -50 in 0.2; turn 50 in 0.2]"},
                   {"BelalangTangan.png (2)", "2 × [turn 50 in 0.2; turn -50 in 0.2]"},
               }},
              // the wind wheel turns four full turns
              {"Kincir",
               {555, 223, 50, 50},
               &P::playAnimKincir,
               &P::bKincirFinish,
               {
                   {"KincirRumah.png", "sound `sKipas`; turn 1440 in 4; done"},
               }},
          },
  };
  return page;
}

// Body and head are two pictures that follow identical jumps, which keeps the head at its offset
// of (-75, 22). For the body, x runs 145, -105, then 295 at once, and 145 again, because -250 +
// 400 - 150 is zero; the -30 and 30 in height cancel too. With the 1.3 second wait the trip takes
// 5.3 seconds. A change to one track has to be made in the other, or the head comes off.
void SceneRead05::playAnimBadak() { page_.playAnim("Badak"); }
void SceneRead05::bBadakFinish() { page_.finish("Badak"); }
// The turns of -540 and -180 add up to -720, two whole turns, so the axe lands upright without a
// reset. Its height goes from 200 to 350 and back. The sound waits for the 0.8 second rise and
// starts with the spin.
void SceneRead05::playAnimKapak() { page_.playAnim("Kapak"); }
void SceneRead05::bKapakFinish() { page_.finish("Kapak"); }
// The path is (700, 621), (400, 821), an instant shift to (1000, 421), and back to (700, 621). The
// wait of 1 second before the shift keeps the eagle out of sight for a moment, and equal outward
// and inward moves make the two halves look like one flight.
void SceneRead05::playAnimElang() { page_.playAnim("Elang"); }
void SceneRead05::bElangFinish() { page_.finish("Elang"); }
// The three tracks end at different times: the leaf piece at 1.4 + 0.5 = 1.9 seconds, the
// caterpillar piece at 1.2 + 0.5 = 1.7 and the hand at 0.8 + 0.5 + 0.8 = 2.1. The hand has the
// done step because it is last. A together block lasts as long as its longest member, so the
// leaf's 1.4 second jump counts, not its 1.2 second turn. Both pieces are placed home and turned
// back by 80, leaving them ready to be cut again.
void SceneRead05::playAnimBayuseta() { page_.playAnim("Bayuseta"); }
void SceneRead05::bBayusetaFinish() { page_.finish("Bayuseta"); }
// Each of the three tracks sums to zero over 0.8 seconds: -5 + 8 - 3 for the left hand, -2 + 4 - 2
// for the right and -10 + 15 - 5 for the cloth. The cloth travels furthest, so it seems to be
// dragged by the hands.
void SceneRead05::playAnimPermaisuri() { page_.playAnim("Permaisuri"); }
void SceneRead05::bPermaisuriFinish() { page_.finish("Permaisuri"); }
// The legs rub for 2 × 0.4 = 0.8 seconds, and the head waits exactly that long before shaking for
// 0.4. If the rubbing is made longer, the head's wait has to grow with it to keep the two one
// after the other.
void SceneRead05::playAnimBelalang() { page_.playAnim("Belalang"); }
void SceneRead05::bBelalangFinish() { page_.finish("Belalang"); }
// 1440 degrees in 4 seconds is one turn a second, and being a multiple of 360 it leaves the wheel
// at its starting angle; another total would shift it a little on each play.
void SceneRead05::playAnimKincir() { page_.playAnim("Kincir"); }
void SceneRead05::bKincirFinish() { page_.finish("Kincir"); }

void SceneRead05::sBadak() { page_.sound("sBadak"); }
void SceneRead05::sKapak() { page_.sound("sKapak"); }
void SceneRead05::sElang() { page_.sound("sElang"); }
void SceneRead05::sBayuseta() { page_.sound("sBayuseta"); }
void SceneRead05::sPermaisuri() { page_.sound("sPermaisuri"); }
void SceneRead05::sBelalang() { page_.sound("sBelalang"); }
// Belongs to the wind wheel, though its key does not match that character's; the link is the name
// inside the wheel's script.
void SceneRead05::sKipas() { page_.sound("sKipas"); }
