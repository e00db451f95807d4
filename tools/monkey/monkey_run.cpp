/*
 * Spends an event budget on launches that run one after another in forked children. For each, the
 * parent plans seeds, screen and paths, forks, reads the child's report from a pipe until it
 * closes, and only then collects the exit status. Report and status together separate a clean
 * launch, a fault the session found, and a death the child could not report; the replay script on
 * disk then shows how far the launch got. The launches share one data folder, so a later one
 * starts from the settings an earlier one saved.
 */
#include "tools/monkey/monkey_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>

#include "tools/monkey/session.h"
#include "tools/sim/temp_folder.h"

namespace monkey {

namespace {

// Screens of phones and tablets the book meets, and one square oddity.
constexpr std::array<engine::Size, 9> kScreens{{{1024, 768},
                                                {2048, 1536},
                                                {1280, 800},
                                                {1920, 1080},
                                                {800, 480},
                                                {2560, 1600},
                                                {2400, 1080},
                                                {1334, 750},
                                                {1000, 1000}}};

// Exit status for a fault whose message is on the pipe. It has to differ from 0 and from
// kExitFault, which the child uses when its report could not be written.
constexpr int kChildFault = 3;

// Scatters neighbouring inputs over the 64-bit range, so launches whose inputs differ by 1 still
// get unrelated random streams.
uint64_t splitmix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// What a child reports on its pipe.
struct ChildReport {
  int64_t events = 0;
  int64_t frames = 0;
  bool appEnded = false;
};

struct Launch {
  int index = 0;
  SessionOptions session;
};

Launch planLaunch(const MonkeyOptions& o, const sim::AppHooks& app, const std::string& dataDir,
                  int index, int64_t eventsSoFar) {
  Launch launch;
  launch.index = index;
  // The values below come from one stream, so the order of the draws is part of what a seed means:
  // adding or moving one changes those after it. A fixed screen skips a draw and so also changes
  // inputSeed. For seed 2 and launch 3, splitmix gets 2000009.
  std::mt19937_64 draw(splitmix(o.seed * 1000003 + static_cast<uint64_t>(index)));
  SessionOptions& s = launch.session;
  s.hooks = app;
  s.assets = o.assets;
  s.dataDir = dataDir;
  s.app.appSeed = draw() % 1000000000;
  s.app.epoch = std::uniform_int_distribution<int64_t>(1500000000, 1900000000)(draw);
  s.app.screen = o.screen ? *o.screen : kScreens[draw() % kScreens.size()];
  s.inputSeed = draw();
  // The launch gets what is left: with a budget of 1000 and 400 spent, that is 600, and the title
  // says it starts from event 401.
  s.events = o.events - eventsSoFar;
  s.mix = o.mix;
  s.visits = o.visits;
  s.replayPath = (std::filesystem::path(o.outDir) /
                  ("monkey-seed" + std::to_string(o.seed) + "-" + std::to_string(index) + ".sim"))
                     .string();
  s.title = "nolu-monkey --seed " + std::to_string(o.seed) + ", launch " + std::to_string(index) +
            ", from event " + std::to_string(eventsSoFar + 1);
  return launch;
}

[[noreturn]] void runChild(const MonkeyOptions& o, Launch& launch, int reportFd) {
  std::ofstream trace;
  if (o.trace) {
    // The first launch empties the trace and later ones append, so one file covers the run.
    trace.open(*o.trace, launch.index == 0 ? std::ios::trunc : std::ios::app);
    launch.session.trace = &trace;
  }
  SessionResult result = runSession(launch.session);
  // The raw struct goes first, at a fixed size, and the message is whatever follows until the pipe
  // closes. Parent and child are the same program, so the layout matches.
  ChildReport report{result.events, result.frames, result.appEnded};
  std::string message = result.fault.value_or("");
  bool written =
      write(reportFd, &report, sizeof report) == sizeof report &&
      write(reportFd, message.data(), message.size()) == static_cast<ssize_t>(message.size());
  close(reportFd);
  // std::exit does not destroy local objects, so the trace is closed by hand to get its last lines
  // written.
  trace.close();
  // exit, not _exit: the leak checker runs at exit.
  std::exit(!written ? kExitFault : result.fault ? kChildFault : 0);
}

std::string readAll(int fd) {
  std::string data;
  char buffer[4096];
  ssize_t n = 0;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) data.append(buffer, static_cast<size_t>(n));
  return data;
}

// The number of commands in the script, and the line of the last one.
std::pair<int64_t, int64_t> lastCommand(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  int64_t commands = 0, number = 0, last = 0;
  // Notes and the header start with '#' and are not counted as commands: two header lines, three
  // commands and a fault note give {3, 5}.
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.front() != '#') {
      ++commands;
      last = number;
    }
  }
  return {commands, last};
}

std::string describeStatus(int status) {
  if (WIFSIGNALED(status)) {
    return std::string("the application died of signal ") + std::to_string(WTERMSIG(status)) +
           " (" + strsignal(WTERMSIG(status)) + ")";
  }
  return "the application exited with status " + std::to_string(WEXITSTATUS(status)) +
         " (a sanitizer report above, if it was one)";
}

void removeReplay(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  std::filesystem::remove(path + ".settings.json", ignored);
}

}  // namespace

int runMonkey(const MonkeyOptions& o, const sim::AppHooks& app, std::ostream& out,
              std::ostream& err) {
  std::optional<sim::TempFolder> temp;
  std::string dataDir;
  if (o.dataDir) {
    dataDir = *o.dataDir;
  } else {
    temp.emplace();
    dataDir = temp->path();
    if (dataDir.empty()) {
      err << "nolu-monkey: cannot make a temporary data folder\n";
      return kExitBadCommandLine;
    }
  }
  std::error_code error;
  std::filesystem::create_directories(o.outDir, error);

  const auto started = std::chrono::steady_clock::now();
  int64_t events = 0, frames = 0;
  int launches = 0;
  std::vector<std::string> replays;
  while (events < o.events) {
    Launch launch = planLaunch(o, app, dataDir, launches, events);
    replays.push_back(launch.session.replayPath);
    int fds[2];
    if (pipe(fds) != 0) {
      err << "nolu-monkey: cannot make a pipe: " << std::strerror(errno) << '\n';
      return kExitFault;
    }
    // Text still in a buffer at the fork would be copied into the child and could be written a
    // second time when it exits.
    out.flush();
    err.flush();
    std::cout.flush();
    std::cerr.flush();
    pid_t child = fork();
    if (child < 0) {
      err << "nolu-monkey: cannot start a launch: " << std::strerror(errno) << '\n';
      return kExitFault;
    }
    if (child == 0) {
      close(fds[0]);
      runChild(o, launch, fds[1]);
    }
    // While the parent holds the write end, readAll would never see the end of the pipe.
    close(fds[1]);
    // Read before waitpid: a child whose message is larger than the pipe holds blocks in write
    // until someone reads, and would never exit.
    std::string reported = readAll(fds[0]);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ++launches;

    ChildReport report;
    const bool whole = reported.size() >= sizeof report;
    if (whole) std::memcpy(&report, reported.data(), sizeof report);
    // A whole report is not enough, because a leak found at exit changes the status after the
    // report was sent.
    const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0 && whole;
    if (!clean) {
      std::string problem = WIFEXITED(status) && WEXITSTATUS(status) == kChildFault && whole
                                ? reported.substr(sizeof report)
                                : describeStatus(status);
      // Counted from the script, since a crashed child sends no count. If 400 events came before
      // and the script holds 25 commands, the fault is at event 425.
      auto [commands, line] = lastCommand(launch.session.replayPath);
      const std::string& script = launch.session.replayPath;
      err << "nolu-monkey: FAULT with seed " << o.seed << " at event " << events + commands
          << " (launch " << launch.index << ", line " << line << " of " << script
          << "): " << problem << "\n  replay: nolu-sim " << simOptions(launch.session.app)
          << " --script " << script;
      if (std::filesystem::exists(script + ".settings.json")) {
        err << " --data DIR (DIR holding " << script << ".settings.json as settings.json)";
      }
      err << '\n';
      return kExitFault;
    }
    events += report.events;
    frames += report.frames;
    // A launch without events brings the loop no nearer to its end, so it could start launches
    // forever.
    if (report.events == 0) {
      err << "nolu-monkey: launch " << launch.index << " ended before any input\n";
      return kExitFault;
    }
    // Only an application that ended by itself may leave part of the budget unspent.
    if (!report.appEnded && events < o.events) {
      err << "nolu-monkey: launch " << launch.index << " stopped early\n";
      return kExitFault;
    }
  }

  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // Reached only without a fault; the returns inside the loop leave the scripts and settings
  // copies on disk for a replay.
  if (!o.keep) {
    for (const std::string& replay : replays) removeReplay(replay);
  }
  char rate[64];
  std::snprintf(rate, sizeof rate, "%.0f", wall > 0 ? static_cast<double>(events) / wall : 0.0);
  char virtualTime[64];
  std::snprintf(virtualTime, sizeof virtualTime, "%.1f", static_cast<double>(frames) / 60);
  char wallTime[64];
  std::snprintf(wallTime, sizeof wallTime, "%.1f", wall);
  out << "nolu-monkey: seed " << o.seed << ": " << events << " events over " << launches
      << " launches, " << frames << " frames (" << virtualTime << " s of virtual time) in "
      << wallTime << " s: " << rate << " events/s; no fault\n";
  return kExitNoFault;
}

}  // namespace monkey
