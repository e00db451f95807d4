// Page 1. Parts: a palace fence, a small eagle (body and wing), a rambutan fruit, an orange seller
// (hand, body and one orange), the queen (body and an eye sheet), the concubine (body, hand and
// fan) and the king (body, head and hand).
#pragma once

#include "scenes/story/page/story_page_operations.h"

class SceneRead01 : public engine::Layer {
  NOLU_STORY_PAGE(SceneRead01)

 public:
  void playAnimGaruda();
  void bGarudaFinish();
  void playAnimRambutan();
  void bRambutanFinish();
  void playAnimPenjualJeruk();
  void bPenjualJerukFinish();
  void playAnimRaja();
  void bRajaFinish();
  void playAnimPermaisuri();
  void bPermaisuriFinish();
  void playAnimSelir();
  void bSelirFinish();

  void sGaruda();
  void sRambutan();
  void sRambutan2();
  void sJeruk();
  void sPenjualJeruk();
  void sRaja();
  void sPermaisuri();
  void sSelir();
};
