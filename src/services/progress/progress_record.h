// The progress record a parent reads: per day, the story pages opened and read to the end (by
// reading mode), the games played to their result with their stars and best score, and the time
// spent in the book. It stays on the device, in the scrambled store, one entry per day for the
// last 60 days (older days give their entry to newer ones), and is never sent anywhere.
//
// What happens is noted in memory and written when the book changes scene or leaves the screen,
// so a page turn costs one write of the settings file.
#pragma once

#include <string>
#include <vector>

#include "services/progress/day_record.h"

namespace progress {

inline constexpr int kKeptDays = 60;
// A longer stay on one screen is counted as this much: a phone left lying on the menu is no
// hour of reading.
inline constexpr double kMaxSecondsPerVisit = 15 * 60;

class ProgressRecord {
 public:
  // At launch: the book's time starts with the first scene. Drops whatever an earlier run of
  // the engine in this process noted (tests, the simulator's restarts).
  static void start(const std::string& firstScene);

  static void pageOpened(ReadingMode mode);
  // Once per visit of a page: its narration has ended, or it was turned forward.
  static void pageRead(ReadingMode mode);
  // game 1..4; runs left for the menu are not counted.
  static void gameFinished(int game, int stars, int score);

  // The scene that was on screen gives way to `nextScene`: its time is counted (outside the
  // parents' area) and what was noted is written.
  static void sceneChanged(const std::string& nextScene);
  // The book leaves the screen / comes back: the time in between is not counted.
  static void pause();
  static void resume();

  // Today, in local days since 1970-01-01, from the clock the book sees.
  static int today();
  // The kept days that hold something, oldest first: today and the 59 days before it.
  static std::vector<DayRecord> days();
  // Forgets every kept day, and what was noted and not yet written.
  static void clear();
  // Writes what was noted.
  static void save();
};

// The local day of a moment, in days since 1970-01-01 (the time zone of the device).
int localDay(long long wallSeconds);

}  // namespace progress
