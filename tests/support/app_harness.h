// AppHarness: the whole application on the headless backend, for scenario tests.
//
//   AppHarness app;                      // 1024 x 768 screen, seed 1, epoch 0, the build's asset
//                                        // pack, a fresh temporary data directory (removed after)
//   app.launch();                        // as on a device: the splash runs from t = 0; the
//                                        // trace gets the simulator's "start" event
//   app.launchInto("SceneGame04");       // or: launch, then at once run that scene of the
//                                        // registry in place of the splash (the trace then
//                                        // starts with that scene's "replace")
//   app.host().tap({512, 384});          // input and time go through the Host
//   app.host().advance(2.5);
//   app.findByFile("gfx/Title.png");     // nodes of the running scene's dump
//   app.audioPlays("sfx/touch.ogg");     // times at which that file started playing
//   app.replaces();                      // the "replace" events
//
// One harness at a time: the engine is process-wide. Node and event queries return JSON objects
// in the formats of the simulator's trace and dump.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/headless/host.h"

namespace test_support {

struct AppOptions {
  std::string assetsDir = NOLU_DEFAULT_ASSET_DIR;
  // Empty: a fresh temporary directory, removed with the harness.
  std::string dataDir;
  engine::Size screen{1024, 768};
  uint64_t seed = 1;
  int64_t epoch = 0;
};

class AppHarness {
 public:
  explicit AppHarness(AppOptions options = {});
  ~AppHarness();
  AppHarness(const AppHarness&) = delete;
  AppHarness& operator=(const AppHarness&) = delete;

  engine::headless::Host& host() { return *host_; }
  const std::string& assetsDir() const { return options_.assetsDir; }
  const std::string& dataDir() const { return options_.dataDir; }

  // Runs the start-up hook and the launch callback at virtual time 0.
  bool launch();
  // Launches, then replaces the splash by a new scene of the class at once (no transition); the
  // events recorded until then are dropped. False when the class is not registered. With a seed,
  // the engine's random generator starts from it as the scene is made (the start-up draws from
  // it more or less, by what the asset pack holds). beforeScene runs after the launch, before the
  // scene is made, e.g. to store a parent's option the scene reads.
  bool launchInto(const std::string& className, std::optional<uint64_t> seed = std::nullopt,
                  const std::function<void()>& beforeScene = {});

  // --- the running scene ---
  nlohmann::json dump() const;
  // Name of the running scene's layer (its class name), "" when none.
  std::string runningScene() const;
  // Every node of the dump whose field (e.g. "file", "name", "type") equals value, in tree order.
  std::vector<nlohmann::json> findNodes(const std::string& field, const std::string& value) const;
  std::optional<nlohmann::json> findByFile(const std::string& file) const;
  std::optional<nlohmann::json> findByName(const std::string& name) const;
  std::optional<nlohmann::json> findByType(const std::string& type) const;
  // The same in the outgoing scene of a transition (none when no transition runs): it goes on
  // until the transition ends.
  std::vector<nlohmann::json> findOutgoingNodes(const std::string& field,
                                                const std::string& value) const;

  // --- the trace ---
  std::vector<nlohmann::json> events(const std::string& kind) const;
  // "audio" events of one op ("play", "stop", "pause", ...), optionally of one file only.
  std::vector<nlohmann::json> audio(const std::string& op, const std::string& file = "") const;
  // Times of the "play" events of the file, e.g. "sfx/touch.ogg".
  std::vector<double> audioPlays(const std::string& file) const;
  std::vector<nlohmann::json> replaces() const;
  // Texts of the "log" events.
  std::vector<std::string> logLines() const;
  // A log line contains the text.
  bool logged(const std::string& text) const;

 private:
  AppOptions options_;
  bool ownsDataDir_ = false;
  std::unique_ptr<engine::headless::Host> host_;
};

}  // namespace test_support
