/*
 * Gathers counts and screen time in one session held in memory and merges them into the stored
 * entry of their day. Events reach the session through noteFor, which picks the day, and time
 * reaches it through countTime, which measures from the last mark. save adds the noted counts to
 * the stored ones and marks the session as written, so noted holds only what came since the last
 * save. days and sceneChanged count the running time before they save.
 */
#include "services/progress/progress_record.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/base/clock.h"
#include "services/userdata/quelto_user_data.h"

namespace progress {
namespace {

// Screens of the parents' area: their time is the parent's, not the child's.
bool isParentsScreen(const std::string& scene) {
  return scene == "ScenePersetujuan" || scene == "SceneSetting" || scene == "SceneOptions" ||
         scene == "SceneProgress";
}

std::string slotKey(int day) {
  // Days 60 apart share a slot: day 20000 goes to slot 20, and so does day 20060. Adding kKeptDays
  // before the second remainder keeps negative days in range, so day -1 gets slot 59.
  int slot = ((day % kKeptDays) + kKeptDays) % kKeptDays;
  return "progressDay" + std::to_string(slot);
}

std::optional<DayRecord> storedDay(int slotDay) {
  std::string text = QueltoUserData::LoadStringData(slotKey(slotDay), "");
  if (text.empty()) return std::nullopt;
  return fromText(text);
}

struct Session {
  DayRecord noted;
  bool anything = false;
  std::string scene;
  double mark = 0;
  double carry = 0;  // parts of a second not counted yet
  bool paused = false;
};

Session& session() {
  static Session s;
  return s;
}

// What is noted belongs to the day it happened on; a new day first writes the old one.
DayRecord& noteFor(int day) {
  Session& s = session();
  // save() lowers the anything flag, which makes the next test start a fresh record for the new
  // day.
  if (s.anything && s.noted.day != day) ProgressRecord::save();
  if (!s.anything) {
    s.noted = DayRecord{};
    s.noted.day = day;
    s.anything = true;
  }
  return s.noted;
}

void countTime() {
  Session& s = session();
  double now = engine::clock::now();
  if (!s.paused && !isParentsScreen(s.scene)) {
    // A clock that went backwards adds nothing. The fraction stays in carry for the next call: 0.4
    // carried plus 2.7 seconds counts 3 and keeps 0.1.
    s.carry += std::clamp(now - s.mark, 0.0, kMaxSecondsPerVisit);
    int whole = static_cast<int>(std::floor(s.carry));
    if (whole > 0) {
      s.carry -= whole;
      noteFor(ProgressRecord::today()).seconds += whole;
    }
  }
  // The mark moves even when nothing was counted; otherwise time in the parents' area would be
  // added to the next screen.
  s.mark = now;
}

}  // namespace

int localDay(long long wallSeconds) {
  std::time_t t = static_cast<std::time_t>(wallSeconds);
  std::tm local{};
  long offset = localtime_r(&t, &local) ? local.tm_gmtoff : 0;
  long long seconds = wallSeconds + offset;
  long long day = seconds / kSecondsPerDay;
  // Division rounds towards zero, so a moment one second before 1970 gives day 0 with remainder -1
  // and is moved to day -1.
  if (seconds % kSecondsPerDay < 0) --day;
  return static_cast<int>(day);
}

void ProgressRecord::start(const std::string& firstScene) {
  Session& s = session();
  s = Session{};
  s.scene = firstScene;
  s.mark = engine::clock::now();
}

void ProgressRecord::pageOpened(ReadingMode mode) {
  ++noteFor(today()).pagesOpened[static_cast<int>(mode)];
}

void ProgressRecord::pageRead(ReadingMode mode) {
  ++noteFor(today()).pagesRead[static_cast<int>(mode)];
}

void ProgressRecord::gameFinished(int game, int stars, int score) {
  if (game < 1 || game > kGames) return;
  GameDay& g = noteFor(today()).games[game - 1];
  ++g.plays;
  g.stars += std::max(0, stars);
  g.bestScore = std::max(g.bestScore, score);
}

void ProgressRecord::sceneChanged(const std::string& nextScene) {
  // Must run before the scene is replaced, because countTime judges the elapsed time by the scene
  // still in the session.
  countTime();
  session().scene = nextScene;
  save();
}

void ProgressRecord::pause() {
  if (session().paused) return;
  countTime();
  // Set after countTime, which counts nothing while paused.
  session().paused = true;
  save();
}

void ProgressRecord::resume() {
  Session& s = session();
  if (!s.paused) return;
  s.paused = false;
  s.mark = engine::clock::now();
}

int ProgressRecord::today() { return localDay(engine::clock::wallSeconds()); }

std::vector<DayRecord> ProgressRecord::days() {
  countTime();
  save();
  const int last = today();
  std::vector<DayRecord> kept;
  for (int day = last - kKeptDays + 1; day <= last; ++day) {
    auto stored = storedDay(day);
    // The slot may still hold the day from 60 days or more ago, so the stored day number has to
    // match.
    if (stored && stored->day == day && !stored->empty()) kept.push_back(*stored);
  }
  return kept;
}

void ProgressRecord::clear() {
  Session& s = session();
  s.anything = false;
  s.noted = DayRecord{};
  s.carry = 0;
  s.mark = engine::clock::now();
  std::vector<std::string> keys;
  keys.reserve(kKeptDays);
  for (int slot = 0; slot < kKeptDays; ++slot) keys.push_back(slotKey(slot));
  QueltoUserData::RemoveData(keys);
}

void ProgressRecord::save() {
  Session& s = session();
  if (!s.anything) return;
  // Without this the same counts would be added to the stored day again at the next save.
  s.anything = false;
  // A slot that holds another day (one that has left the record) or a damaged entry starts
  // afresh.
  DayRecord day;
  day.day = s.noted.day;
  if (auto stored = storedDay(day.day); stored && stored->day == day.day) day = *stored;
  day.add(s.noted);
  // Written at every change of scene, so its filler letters leave the shared random draws alone.
  QueltoUserData::SaveStringData(slotKey(day.day), toText(day), QueltoUserData::ownFillerIndex);
}

}  // namespace progress
