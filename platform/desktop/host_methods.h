// The desktop's answers to the Java side's static methods, used when no Java VM is attached:
// the store's rating page and the maker's other titles open in the browser, the mail opens a
// mailto: address, and screen views go to the analytics log (analytics_log.h).
#pragma once

#include <string>

namespace desktop {

struct HostAddresses {
  std::string ratePage;  // the store's rating page
  std::string morePage;  // the maker's other titles
  std::string mailTo;    // a mailto: address
};

void registerHostMethods(const HostAddresses& addresses);

}  // namespace desktop
