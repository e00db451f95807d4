/*
 * Reads a picture's manifest entry for the drawing functions: converts page points to picture
 * points and fetches optional values, falling back when a key is absent or has another type.
 */
#include "draw.h"

namespace assetgen {

// With "at" (100, 200), a centred anchor and a 40 by 20 picture, left is 80 and top is 210, so the
// page point (100, 200) becomes (20, 10).
void DrawArgs::local(double x, double y, double& lx, double& ly) const {
  const auto at = data.value("at", nlohmann::json::array({0, 0}));
  const auto anchor = data.value("anchor", nlohmann::json::array({0.5, 0.5}));
  const double left = at[0].get<double>() - anchor[0].get<double>() * w;
  const double top = at[1].get<double>() + (1 - anchor[1].get<double>()) * h;
  lx = x - left;
  ly = top - y;
}

void DrawArgs::pivot(double& px, double& py) const {
  const auto anchor = data.value("anchor", nlohmann::json::array({0.5, 0.5}));
  px = anchor[0].get<double>() * w;
  py = (1 - anchor[1].get<double>()) * h;
}

std::string DrawArgs::text(const char* key, const char* fallback) const {
  return data.contains(key) && data[key].is_string() ? data[key].get<std::string>() : fallback;
}

double DrawArgs::number(const char* key, double fallback) const {
  return data.contains(key) && data[key].is_number() ? data[key].get<double>() : fallback;
}

bool DrawArgs::flag(const char* key) const {
  return data.contains(key) && data[key].is_boolean() && data[key].get<bool>();
}

}  // namespace assetgen
