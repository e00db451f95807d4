// The reader's options, kept between launches as scrambled entries of the settings store: the
// story's language, whether the spoken word is marked, and the last story page opened. Each has
// a default that leaves the book as it is when the option is never used (Indonesian, off, none);
// a stored value out of its range reads as the default. Their filler letters come from the
// store's own generator: the last page is written on every page opened, and the shared one
// decides the gate's question.
#pragma once

class ReadingOptions {
 public:
  static constexpr int kIndonesian = 0;
  static constexpr int kEnglish = 1;

  // 0 Indonesian, 1 English. Setting it also sets GlobalVar::language, which chooses the voice
  // folders and the more-apps page; any other value is refused with a log line.
  static int storyLanguage();
  static void setStoryLanguage(int language);
  // GlobalVar::language := the stored story language; the start-up sequence calls it once.
  static void applyAtLaunch();

  static bool wordMarking();
  static void setWordMarking(bool on);

  // 1 .. 12, or 0 when no page has been opened; other values are refused with a log line.
  static int lastPage();
  static void setLastPage(int page);
};
