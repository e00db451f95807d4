// The words of the progress page: dates and lengths of time, in the book's Indonesian.
#pragma once

#include <string>

namespace parents {

// "4 Okt" for a local day number (days since 1970-01-01).
std::string shortDate(int day);
// "kurang dari 1 menit", "15 menit", "1 jam 5 menit".
std::string duration(int seconds);

}  // namespace parents
