// Page 7. Parts: `Bayuseta` (shoulder, body and hand) feeding his rooster (tail, body, head and
// wing), the queen hanging up the washing (body and hand), a worm, two speech balloons, each with a
// figure of the king in it (all four transparent at creation), and a foreground.
#pragma once

#include "scenes/story/page/story_page_operations.h"

class SceneRead07 : public engine::Layer {
  NOLU_STORY_PAGE(SceneRead07)

 public:
  void playAnimJago();
  void bJagoFinish();
  void playAnimBayuseta();
  void bBayusetaFinish();
  void playAnimPermaisuri();
  void bPermaisuriFinish();
  void playAnimCacing();
  void bCacingFinish();

  void sJago();
  void sJagung();
  void sBayuseta();
  void sCacing();
  void sPermaisuri();
};
