// One day of the progress record: what the child opened, read and played, and for how long.
// Kept as one short text in the scrambled store; every counter is bounded so that the text of
// the fullest day still fits the store's limit on a value (the length of the scramble key).
#pragma once

#include <array>
#include <optional>
#include <string>

namespace progress {

inline constexpr int kGames = 4;
// A counter stops here; a day of the book never comes near it.
inline constexpr int kMaxCount = 9999;
inline constexpr int kSecondsPerDay = 24 * 60 * 60;
// The longest text a day record can take; the packaged scramble key has 103 bytes.
inline constexpr size_t kMaxTextLength = 96;

enum class ReadingMode { ReadToMe = 0, ByMyself = 1 };

struct GameDay {
  int plays = 0;      // runs played to their result
  int stars = 0;      // stars of those runs, added up
  int bestScore = 0;  // the best score of those runs

  bool operator==(const GameDay&) const = default;
};

struct DayRecord {
  int day = 0;                          // local days since 1970-01-01
  std::array<int, 2> pagesOpened{};     // by ReadingMode
  std::array<int, 2> pagesRead{};       // read to the end, by ReadingMode
  int seconds = 0;                      // time spent in the book, at most a day
  std::array<GameDay, kGames> games{};  // games 1 to 4

  bool operator==(const DayRecord&) const = default;
  bool empty() const;
  int pagesOpenedInAll() const { return pagesOpened[0] + pagesOpened[1]; }
  int pagesReadInAll() const { return pagesRead[0] + pagesRead[1]; }

  // Counts of `more` added to these, each counter kept in its bounds; the best score is the
  // better one. The day stays this one's.
  void add(const DayRecord& more);
};

// "day;opened,opened;read,read;seconds;plays,stars,best;..." with the games in order.
std::string toText(const DayRecord& record);
// The record of a text written by toText; none for anything else (a damaged entry is dropped
// rather than shown as nonsense).
std::optional<DayRecord> fromText(const std::string& text);

}  // namespace progress
