// Page 12. Parts: `Bayuseta` (body and head), a guard (hand and body), the queen (body, right arm,
// two palms, hand and shoulder), the king (right hand, body, crown and left hand) and five people
// cheering at the upper left.
#pragma once

#include "scenes/story/page/story_page_operations.h"

class SceneRead12 : public engine::Layer {
  NOLU_STORY_PAGE(SceneRead12)

 public:
  void playAnimRakyat1();
  void bRakyat1Finish();
  void playAnimRakyat2();
  void bRakyat2Finish();
  void playAnimRakyat3();
  void bRakyat3Finish();
  void playAnimRakyat4();
  void bRakyat4Finish();
  void playAnimRakyat5();
  void bRakyat5Finish();
  void playAnimBayuseta();
  void bBayusetaFinish();
  void playAnimRaja();
  void bRajaFinish();
  void playAnimPermaisuri();
  void bPermaisuriFinish();
  void playAnimPengawal();
  void bPengawalFinish();

  void sRakyat1();
  void sRakyat2();
  void sRakyat3();
  void sRakyat4();
  void sRakyat5();
  void sBayuseta();
  void sRaja();
  void sPermaisuri();
  void sPengawal();
};
