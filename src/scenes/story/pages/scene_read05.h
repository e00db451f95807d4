// Page 5. Parts: a house with a wind wheel, a rhinoceros (body and head), an eagle, `Bayuseta` (two
// tufts, body and hand, and two cut pieces of a stem, one with a leaf and one with a caterpillar),
// an axe, the queen (body, two hands and a cloth), a foreground and a grasshopper (body, head and
// two legs).
#pragma once

#include "scenes/story/page/story_page_operations.h"

class SceneRead05 : public engine::Layer {
  NOLU_STORY_PAGE(SceneRead05)

 public:
  void playAnimBadak();
  void bBadakFinish();
  void playAnimKapak();
  void bKapakFinish();
  void playAnimElang();
  void bElangFinish();
  void playAnimBayuseta();
  void bBayusetaFinish();
  void playAnimPermaisuri();
  void bPermaisuriFinish();
  void playAnimBelalang();
  void bBelalangFinish();
  void playAnimKincir();
  void bKincirFinish();

  void sBadak();
  void sKapak();
  void sElang();
  void sBayuseta();
  void sPermaisuri();
  void sBelalang();
  void sKipas();
};
