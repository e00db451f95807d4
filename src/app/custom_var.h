// Story settings shared by the main menu, the story pages and the end scene. Process-wide, never
// saved: a new process starts from the values below.
#pragma once

class CustomVar {
 public:
  // Number of story pages offered by the page chooser.
  static int numScene;  // 12
  // The narration panel is shown on the story pages.
  static bool showNaration;  // true
  // The story pages play their narration voice.
  static bool playVoice;  // false
  // Read to me: the pages act and turn by themselves.
  static bool autoPlay;  // false
  // Vertical offset of the previous and next buttons; 0 in every layout.
  static float dyNextPrev;  // 0
};
