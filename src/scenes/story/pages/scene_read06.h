// Page 6. Parts: a rooster (tail, lower beak, body, wing and head) and a chick (body and two
// wings), all transparent at creation; `Bayuseta` (body and head); an egg in two halves; and a
// foreground. Tapping the egg hatches the chick and brings the rooster in; tapping the rooster
// sends it away and closes the egg.
#pragma once

#include "scenes/story/page/story_page_operations.h"

class SceneRead06 : public engine::Layer {
  NOLU_STORY_PAGE(SceneRead06)

 public:
  void playAnimAyamJago();
  void bAyamJagoFinish();
  void playAnimTelur();
  void bTelurFinish();
  void playAnimBayuseta();
  void bBayusetaFinish();

  void sAyam();
  void sTelur();
  void sTelur2();
  void sDramatis();
  void sAyamKecil();
  void sBayuseta();
};
