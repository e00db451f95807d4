// Page 9. Parts: two spears and a shield hung at the same place at the upper left (the second spear
// mirrored), the king (body and head), a guard (body, head, lower jaw and hand), the concubine
// (body, mouth and pupils), a teapot and two cups.
#pragma once

#include "scenes/story/page/story_page_operations.h"

class SceneRead09 : public engine::Layer {
  NOLU_STORY_PAGE(SceneRead09)

 public:
  void playAnimTameng();
  void bTamengFinish();
  void playAnimPengawal();
  void bPengawalFinish();
  void playAnimRaja();
  void bRajaFinish();
  void playAnimSelir();
  void bSelirFinish();

  void sTombak();
  void sPengawal();
  void sRaja();
  void sTeko();
  void sSelir();
};
