// Small files for the tests, made on the spot: Ogg Vorbis sounds of a given length, pictures,
// and a host with a fresh assets and data folder.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/headless/host.h"
#include "tools/sim/temp_folder.h"

namespace simtest {

// Silence of the given length; false if it could not be written.
bool writeOgg(const std::string& path, double seconds);
bool writePng(const std::string& path, int width, int height);
void writeFile(const std::string& path, const std::string& bytes);

// A temporary folder with assets/ and data/ inside.
struct Folders {
  sim::TempFolder root;
  std::string assets() const { return root.path() + "/assets"; }
  std::string data() const { return root.path() + "/data"; }
};

// The events of one kind, in order.
std::vector<nlohmann::json> eventsOf(const std::vector<nlohmann::json>& events,
                                     const std::string& ev);
// Probe events with this "what", in order.
std::vector<nlohmann::json> probes(const std::vector<nlohmann::json>& events,
                                   const std::string& what);

}  // namespace simtest
