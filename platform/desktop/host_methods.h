// The desktop's answers to the Java side's static methods, used when no Java VM is attached:
// the store's rating page and the maker's other titles open in the browser, the mail opens a
// mailto: address, and screen views go to an analytics log in the writable folder.
#pragma once

#include <cstdint>
#include <string>

namespace desktop {

struct HostAddresses {
  std::string ratePage;  // the store's rating page
  std::string morePage;  // the maker's other titles
  std::string mailTo;    // a mailto: address
};

void registerHostMethods(const HostAddresses& addresses);

// One line per screen view: "<UTC time, ISO 8601> <screen>". False when it cannot be written.
bool appendScreenView(const std::string& logPath, const std::string& screen, int64_t unixSeconds);

// The analytics log in the writable folder.
std::string analyticsLogPath();

}  // namespace desktop
