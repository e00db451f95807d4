// Page 8. Parts: two spectators at the left (a fat one: body and head; a thin one: body, lower jaw,
// head and hand), `Bayuseta` (hand and body), an angry man (leg and body), the hero's rooster
// (tail, lower beak, body, head, wing and crop) and the beaten rooster (feather, tail, body,
// eyeball, leg and wing).
#pragma once

#include "scenes/story/page/story_page_operations.h"

class SceneRead08 : public engine::Layer {
  NOLU_STORY_PAGE(SceneRead08)

 public:
  void playAnimPenontonKurus();
  void bPenontonKurusFinish();
  void playAnimPenontonGendut();
  void bPenontonGendutFinish();
  void playAnimAyamJantan();
  void bAyamJantanFinish();
  void playAnimBayuseta();
  void bBayusetaFinish();
  void playAnimAyamMusuh();
  void bAyamMusuhFinish();
  void playAnimMusuh();
  void bMusuhFinish();

  void sPenontonKurus();
  void sPenontonGendut();
  void sAyamBayuseta();
  void sAyamMusuh();
  void sMusuh();
  void sBayuseta();
};
