// Plain text of the values the scrambled store keeps ("%d", "%f", true/false).
#pragma once

#include <cstdio>
#include <string>

namespace value_text {

inline std::string ofFloat(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
  return text;
}

inline std::string ofBool(bool value) { return value ? "true" : "false"; }

}  // namespace value_text
