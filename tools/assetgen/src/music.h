#pragma once

#include <string>
#include <vector>

namespace assetgen {

// A tune of the pack: a small gamelan-like ensemble in the mood of one place and moment of the
// tale, over an optional sound bed ("birds", "water", "crowd", "cheer"). A loop is composed in
// whole cycles of the gong on a circular track, so that its end runs on into its start.
std::vector<float> synthMusic(const std::string& tune, double seconds, const std::string& bed,
                              bool loop);

}  // namespace assetgen
