/*
 * Holds the content of story page 11 in one read-only table and gives each animation and sound a
 * small member function. A character row joins a hit area, a play and a finish function, and a
 * step list for each moving part; a sound row joins an operation name, a function and a clip. A
 * play function passes its character's name to `page_`, and the steps lead back to the sound
 * functions and, through `done`, to the finish function. All these links are plain strings, so the
 * rows, the steps and the function bodies have to agree on the spelling.
 */
#include "scenes/story/pages/scene_read11.h"

#include "scenes/common/scene_registry.h"

NOLU_REGISTER_SCENE(SceneRead11);

namespace {
using P = SceneRead11;
using namespace story;
}  // namespace

// Builds the table on the first call and returns the same object from then on. A function-local
// static is initialised once, even if threads race for the first call, and lives until the program
// ends, so callers may keep the reference. The table is const and shared by all instances of the
// page, so the state of a running page can't be kept in it.
const Catalogue<P>& SceneRead11::catalogue() {
  // Designated initialisers must follow the order in which `Catalogue` declares its fields, so the
  // blocks can't be swapped. A picture used several times carries a number, as in `Mangga11.png
  // (2)`, so that steps can address one copy. `place` takes absolute coordinates: a mango or guava
  // moved in `.parts` needs the same position in its `place` step, or it would come back at the
  // old spot. In lists without `place`, the relative turns and moves add up to zero, so a replay
  // starts from the same pose.
  static const Catalogue<P> page{
      .page = {.number = 11,
               .backgroundSound = "sfx/11Backsound",
               .voiceDelays = {5.7f, 6.9f, 5.9f},
               .cycle = {"Bayuseta", "AyamJantan", "Pengawal", "Raja", "Selir", "Mangga", "Jambu"}},
      // In adding order: later parts are drawn over earlier ones.
      .parts =
          {
              {"Backdrop11.jpg", {512, 384}},
              {"Mangga11.png (1)", {200, 722}},
              {"Mangga11.png (2)", {100, 649}},
              {"Mangga11.png (3)", {300, 629}},
              {"AyamJagoEkor11.png", {226, 220}, {0.8, 0.5}},
              {"AyamJagoBadan11.png", {295, 220}},
              {"AyamJagoSayapTangan11.png", {320, 237}, {0.8, 0.8}},
              {"AyamJagoKepala11.png", {300, 302}},
              {"AyamJagoParuhAtas11.png", {301, 332}, {0.1, 0.5}},
              {"AyamJagoParuhBawah11.png", {301, 326}, {0.1, 0.5}},
              {"AyamJagoSayapBahu11.png", {284, 250}, {0.3, 0.7}},
              {"BayusetaBadan11.png", {100, 279}},
              {"BayusetaKepala11.png", {77, 454}},
              {"Jambu11.png (1)", {433, 650}},
              {"Jambu11.png (2)", {513, 700}},
              {"Jambu11.png (3)", {500, 600}},
              {"Jambu11.png (4)", {622, 620}},
              {"PengawalBadan11.png", {676, 424}},
              {"PengawalMulut11.png", {669, 583}, kCentre, sheet(11, 7)},
              {"RajaTanganSinggasana11.png", {816, 422}},
              {"RajaBadan11.png", {847, 383}, {0.5, 0}},
              {"RajaBahu11.png", {888, 432}, {0.8, 0.2}},
              {"RajaKaki11.png", {753, 251}},
              {"RajaKepala11.png", {805, 549}},
              {"RajaTangan11.png", {841, 410}},
              {"SelirBahuKanan11.png", {920, 452}},
              {"SelirBadan11.png", {942, 300}},
              {"SelirBahu11.png", {1002, 454}},
              {"SelirKepala11.png", {981, 539}},
              {"SelirTanganKanan11.png", {922, 436}, {0.2, 0.2}},
              {"SelirTanganKiri11.png", {998, 429}, {0.8, 0.5}},
              {"Foreground11.png", {512, 93}},
          },
      .sounds =
          {
              {"sAyam", &P::sAyam, "sfx/11Ayam"},
              {"sPengawal", &P::sPengawal, "sfx/11pengawal"},
              {"sRaja", &P::sRaja, "sfx/09RajaTerhenyak2"},
              {"sMangga", &P::sMangga, "sfx/mangga"},
              {"sJambu", &P::sJambu, "sfx/jambu"},
              {"sSelir", &P::sSelir, "sfx/11SelirPanik"},
              {"sBayuseta", &P::sBayuseta, "sfx/11bayuseta"},
          },
      // In hit order.
      .characters =
          {
              // the hero tilts his head 20° and back
              {"Bayuseta",
               {40, 163, 100, 342},
               &P::playAnimBayuseta,
               &P::bBayusetaFinish,
               {
                   {"BayusetaKepala11.png",
                    "sound `sBayuseta`; turn 20 in 0.4; wait 1.5; turn -20 in 0.4; done"},
               }},
              // the rooster speaks: its beak opens and shuts five times, its wing lifts and its
              // tail wags
              {"AyamJantan",
               {156, 139, 212, 225},
               &P::playAnimAyamJantan,
               &P::bAyamJantanFinish,
               {
                   {"AyamJagoEkor11.png",
                    "sound `sAyam`; turn 20 in 0.4; wait 0.5; turn -20 in 0.4; turn 20 in 0.4; "
                    "turn -20 in 0.4"},
                   {"AyamJagoSayapTangan11.png", "turn -90 in 0.4; wait 1; turn 90 in 0.4"},
                   {"AyamJagoParuhAtas11.png", "5 × [turn -20 in 0.2; turn 20 in 0.2]"},
                   {"AyamJagoParuhBawah11.png", "5 × [turn 20 in 0.2; turn -20 in 0.2]; done"},
                   {"AyamJagoSayapBahu11.png", "turn -40 in 0.4; wait 1; turn 40 in 0.4"},
               }},
              // the guard speaks (mouth sheet, 0.4 s per frame)
              {"Pengawal",
               {624, 292, 101, 292},
               &P::playAnimPengawal,
               &P::bPengawalFinish,
               {
                   {"PengawalMulut11.png", "sound `sPengawal`; frames (0.4 s each); done"},
               }},
              // the king starts back: body, shoulder and head lean away and return
              {"Raja",
               {764, 267, 120, 334},
               &P::playAnimRaja,
               &P::bRajaFinish,
               {
                   {"RajaBadan11.png",
                    "sound `sRaja`; turn -25 in 0.3; wait 1; turn 25 in 0.3; done"},
                   {"RajaBahu11.png",
                    "together { turn -25 in 0.3 | move (-8, 4) in 0.3 }; wait 1; "
                    "together { turn 25 in 0.3 | move (8, -4) in 0.3 }"},
                   {"RajaKepala11.png", "move (-60, -20) in 0.3; wait 1; move (60, 20) in 0.3"},
               }},
              // the concubine flinches: her shoulder drops and her right hand turns
              {"Selir",
               {896, 124, 120, 420},
               &P::playAnimSelir,
               &P::bSelirFinish,
               {
                   {"SelirBahuKanan11.png",
                    "sound `sSelir`; move (0, -6) in 0.2; wait 1; move (0, 6) in 0.2"},
                   {"SelirTanganKanan11.png", "turn -25 in 0.2; wait 1; turn 25 in 0.3; done"},
               }},
              // the three mangoes wobble and fall, 0.2 s apart, each with a thud, and are put back
              {"Mangga",
               {62, 579, 300, 180},
               &P::playAnimMangga,
               &P::bManggaFinish,
               {
                   {"Mangga11.png (1)",
                    "turn 30 in 0.2; turn -50 in 0.2; turn 30 in 0.2; turn -10 in 0.2; "
                    "move (0, -300) in 0.3; turn 90 in 0.1; sound `sMangga`; wait 1; "
                    "place (200, 722); rotation 0; fade in 0.4"},
                   {"Mangga11.png (2)",
                    "wait 0.2; turn 30 in 0.2; turn -50 in 0.2; turn 30 in 0.2; "
                    "turn -10 in 0.2; move (0, -200) in 0.3; turn 90 in 0.1; sound `sMangga`; "
                    "wait 0.8; place (100, 649); rotation 0; fade in 0.4"},
                   {"Mangga11.png (3)",
                    "wait 0.4; turn 30 in 0.2; turn -50 in 0.2; turn 30 in 0.2; "
                    "turn -10 in 0.2; move (0, -200) in 0.3; turn 90 in 0.1; sound `sMangga`; "
                    "wait 0.6; place (300, 629); rotation 0; fade in 0.4; done"},
               }},
              // the four guavas spin and fall, starting 0.2 s apart, each with a sound, and are put
              // back
              {"Jambu",
               {412, 590, 300, 146},
               &P::playAnimJambu,
               &P::bJambuFinish,
               {
                   {"Jambu11.png (1)",
                    "together { turn 90 in 0.5 | ease-out 0.5 { move (0, -200) in 0.5 } }; "
                    "sound `sJambu`; wait 1.45; place (433, 650); rotation 0; fade in 0.3"},
                   {"Jambu11.png (2)",
                    "wait 0.6; "
                    "together { turn -90 in 0.65 | ease-out 0.5 { move (0, -270) in 0.5 } }; "
                    "sound `sJambu`; wait 0.8; place (513, 700); rotation 0; fade in 0.3; done"},
                   {"Jambu11.png (3)",
                    "wait 0.4; "
                    "together { turn -90 in 0.4 | ease-out 0.5 { move (0, -150) in 0.5 } }; "
                    "sound `sJambu`; wait 1.25; place (500, 600); rotation 0; fade in 0.3"},
                   {"Jambu11.png (4)",
                    "wait 0.2; "
                    "together { turn 90 in 0.5 | ease-out 0.5 { move (0, -150) in 0.5 } }; "
                    "sound `sJambu`; wait 1.35; place (622, 620); rotation 0; fade in 0.3"},
               }},
          },
  };
  return page;
}

// Only the head moves, so its list alone sets the length: 0.4 + 1.5 + 0.4 = 2.3 s until `done`.
void SceneRead11::playAnimBayuseta() { page_.playAnim("Bayuseta"); }
// Reached through the `done` step. Each character of this page has a single `done` among all its
// part lists; a second one would call the finish function twice for one play.
void SceneRead11::bBayusetaFinish() { page_.finish("Bayuseta"); }
// The lower beak carries `done`, after 5 × (0.2 + 0.2) = 2 s. The beaks turn by opposite angles at
// the same moments, -20 against 20, so they gape by 40° and shut together; a change to one list
// needs its mirror image in the other.
void SceneRead11::playAnimAyamJantan() { page_.playAnim("AyamJantan"); }
void SceneRead11::bAyamJantanFinish() { page_.finish("AyamJantan"); }
// `frames` runs through four cells, so at 0.4 s each the mouth takes 4 × 0.4 = 1.6 s before
// `done`.
void SceneRead11::playAnimPengawal() { page_.playAnim("Pengawal"); }
void SceneRead11::bPengawalFinish() { page_.finish("Pengawal"); }
// Body, shoulder and head each take 0.3 + 1 + 0.3 = 1.6 s, because the shoulder's turn and move
// run side by side and count once. Keep the three equal when retiming, since `done` sits on the
// body alone.
void SceneRead11::playAnimRaja() { page_.playAnim("Raja"); }
void SceneRead11::bRajaFinish() { page_.finish("Raja"); }
// The shoulder needs 0.2 + 1 + 0.2 = 1.4 s and the hand 0.2 + 1 + 0.3 = 1.5 s, so `done` sits on
// the hand, which ends last.
void SceneRead11::playAnimSelir() { page_.playAnim("Selir"); }
void SceneRead11::bSelirFinish() { page_.finish("Selir"); }
void SceneRead11::playAnimMangga() { page_.playAnim("Mangga"); }
void SceneRead11::bManggaFinish() { page_.finish("Mangga"); }
void SceneRead11::playAnimJambu() { page_.playAnim("Jambu"); }
void SceneRead11::bJambuFinish() { page_.finish("Jambu"); }

// The operation is named `sAyam` although the character is `AyamJantan`; the steps use the
// operation's name.
void SceneRead11::sAyam() { page_.sound("sAyam"); }
void SceneRead11::sPengawal() { page_.sound("sPengawal"); }
void SceneRead11::sRaja() { page_.sound("sRaja"); }
// Called once for each mango as it lands, at 1.2, 1.4 and 1.6 s.
void SceneRead11::sMangga() { page_.sound("sMangga"); }
// Called four times in one play, at the end of each fall: 0.5, 0.7, 0.9 and 1.25 s.
void SceneRead11::sJambu() { page_.sound("sJambu"); }
void SceneRead11::sSelir() { page_.sound("sSelir"); }
void SceneRead11::sBayuseta() { page_.sound("sBayuseta"); }
