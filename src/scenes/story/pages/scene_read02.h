// Page 2. Parts: a wardrobe, a jewel box (bowl and lid), two mirrors, a vase, the king (body and
// two hands), the healer (chin, body and hand) and the concubine in bed (one picture, with her
// mouth and pupils as separate parts).
#pragma once

#include "scenes/story/page/story_page_operations.h"

class SceneRead02 : public engine::Layer {
  NOLU_STORY_PAGE(SceneRead02)

 public:
  void playAnimCermin1();
  void bCermin1Finish();
  void playAnimTempatPerhiasan();
  void bTempatPerhiasanFinish();
  void playAnimVas();
  void bVasFinish();
  void playAnimCermin2();
  void bCermin2Finish();
  void playAnimTabib();
  void bTabibFinish();
  void playAnimRaja();
  void bRajaFinish();
  void playAnimSelir();
  void bSelirFinish();

  void sCermin1();
  void sCermin2();
  void skeramik();
  void sTempatPerhiasan();
  void sVas();
  void sTabib();
  void sRaja();
  void sSelir();
};
