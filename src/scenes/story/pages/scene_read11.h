// Page 11. Parts: three mangoes and four guavas (copies of one picture each) high up, the hero's
// rooster (tail, body, wing arm, head, upper and lower beak, wing shoulder), `Bayuseta` (body and
// head), a guard (body and a mouth sheet), the king on his throne (throne hand, body, shoulder,
// legs, head and hand), the concubine (right shoulder, body, shoulder, head, right and left hand)
// and a foreground.
#pragma once

#include "scenes/story/page/story_page_operations.h"

class SceneRead11 : public engine::Layer {
  NOLU_STORY_PAGE(SceneRead11)

 public:
  void playAnimBayuseta();
  void bBayusetaFinish();
  void playAnimAyamJantan();
  void bAyamJantanFinish();
  void playAnimPengawal();
  void bPengawalFinish();
  void playAnimRaja();
  void bRajaFinish();
  void playAnimSelir();
  void bSelirFinish();
  void playAnimMangga();
  void bManggaFinish();
  void playAnimJambu();
  void bJambuFinish();

  void sAyam();
  void sPengawal();
  void sRaja();
  void sMangga();
  void sJambu();
  void sSelir();
  void sBayuseta();
};
