// Page 10. Parts: the concubine (body and a mouth sheet), the king (shoulder, body and hand), a
// guard, the hero's rooster (tail, lower beak, upper beak, crop and head), `Bayuseta` (body, head
// and a hand stroking the rooster), and five balloon pictures that are transparent at creation: a
// speech balloon, a treasure, a gallows rope, a losing sign and a winning sign.
#pragma once

#include "scenes/story/page/story_page_operations.h"

class SceneRead10 : public engine::Layer {
  NOLU_STORY_PAGE(SceneRead10)

 public:
  void playAnimPengawal();
  void bPengawalFinish();
  void playAnimRaja();
  void bRajaFinish();
  void playAnimSelir();
  void bSelirFinish();
  void playAnimBayuseta();
  void bBayusetaFinish();

  void sPengawal();
  void sSelir();
  void sBayuseta();
  void sHarta();
  void sGantung();
};
