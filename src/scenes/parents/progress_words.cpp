/*
 * Turns day numbers and lengths in seconds into short Indonesian words.
 */
#include "scenes/parents/progress_words.h"

#include <chrono>

namespace parents {

std::string shortDate(int day) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "Mei", "Jun",
                                        "Jul", "Agu", "Sep", "Okt", "Nov", "Des"};
  // Day 31 is 1 February 1970: month 2, so index 1 and "1 Feb". The year is dropped.
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
  return std::to_string(static_cast<unsigned>(date.day())) + " " +
         kMonths[static_cast<unsigned>(date.month()) - 1];
}

std::string duration(int seconds) {
  // Rounded down: 3899 seconds is 64 minutes, "1 jam 4 menit"; a whole hour leaves the minutes
  // out.
  const int minutes = seconds / 60;
  if (minutes < 1) return "kurang dari 1 menit";
  if (minutes < 60) return std::to_string(minutes) + " menit";
  std::string words = std::to_string(minutes / 60) + " jam";
  if (minutes % 60 > 0) words += " " + std::to_string(minutes % 60) + " menit";
  return words;
}

}  // namespace parents
