// Page 3. Parts: the concubine (body and hand), the healer (body and hand), the king (body and a
// hand raised at 60°), two guards (body and two hands each) and the queen between them (body and
// two hands).
#pragma once

#include "scenes/story/page/story_page_operations.h"

class SceneRead03 : public engine::Layer {
  NOLU_STORY_PAGE(SceneRead03)

 public:
  void playAnimSelir();
  void bSelirFinish();
  void playAnimTabib();
  void bTabibFinish();
  void playAnimRaja();
  void bRajaFinish();
  void playAnimPengawal();
  void bPengawalFinish();

  void sTabib();
  void sRaja();
  void sPermaisuri();
  void sSelir();
};
