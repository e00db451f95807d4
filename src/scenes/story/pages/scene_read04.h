// Page 4. Parts: a beetle (a sheet that flaps from creation), a bundle, a skunk (tail, body and a
// puff of smell that is transparent at creation), a standing guard and a crouching guard (body,
// head, sword and hand each), the queen (body and hand), a foreground and an iguana.
#pragma once

#include "scenes/story/page/story_page_operations.h"

class SceneRead04 : public engine::Layer {
  NOLU_STORY_PAGE(SceneRead04)

 public:
  void playAnimSigung();
  void bSigungFinish();
  void playAnimPengawalBerdiri();
  void bPengawalBerdiriFinish();
  void playAnimPengawalJongkok();
  void bPengawalJongkokFinish();
  void playAnimBuntelan();
  void bBuntelanFinish();
  void playAnimPermaisuri();
  void bPermaisuriFinish();
  void playAnimKumbang();
  void bKumbangFinish();
  void playAnimBunglon();
  void bBunglonFinish();

  void sSigung();
  void sPengawalBerdiri();
  void sPengawalJongkok();
  void sBuntelan();
  void sPermaisuri();
  void sKumbang();
  void sPedang();
  void sBunglon();
};
