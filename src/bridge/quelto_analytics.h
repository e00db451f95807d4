// Screen-view reports for the analytics service of the Java side.
#pragma once

#include <string>

class QueltoAnalytics {
 public:
  // Calls com/queltoworks/library/FirebaseWrapper.logScreen(String) with the screen name.
  static void logScreen(const std::string& name);
};
