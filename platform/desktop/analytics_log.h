// The desktop's record of the screens shown, in place of the phone's analytics service: one line
// per screen view, "<UTC time, ISO 8601> <screen>", in analytics.log of the writable folder. It
// never leaves the machine. It is bounded: at kMaxBytes the file becomes analytics.log.1
// (replacing the older one) and a new one starts, so two files at most are kept.
#pragma once

#include <cstdint>
#include <string>

namespace desktop {

inline constexpr uintmax_t kAnalyticsLogMaxBytes = 1024 * 1024;

// False (with a log line) when it cannot be written.
bool appendScreenView(const std::string& logPath, const std::string& screen, int64_t unixSeconds,
                      uintmax_t maxBytes = kAnalyticsLogMaxBytes);

// The analytics log in the writable folder.
std::string analyticsLogPath();

}  // namespace desktop
