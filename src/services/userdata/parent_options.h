// The parents' choices that change how the book plays, kept in the scrambled store so that they
// hold across launches. With every choice at its default the book plays exactly as it always has.
#pragma once

class ParentOptions {
 public:
  // Relaxed play for the youngest: spot the differences has no clock and is rated by its
  // misses, the memory game is rated by its wrong pairs, and a broken egg costs nothing.
  static bool relaxedPlay();  // false
  static void setRelaxedPlay(bool on);

  // The narration voice of the read-to-me mode; without it the pages still act and turn on
  // the narration's timeline.
  static bool readToMeVoice();  // true
  static void setReadToMeVoice(bool on);
};
