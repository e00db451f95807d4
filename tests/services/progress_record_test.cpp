// The progress record: one day's text, the 60 kept days in the scrambled store, the time spent,
// and what the record leaves alone.
#include "services/progress/progress_record.h"

#include <array>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "service_test.h"
#include "services/userdata/quelto_user_data.h"

namespace {

using progress::DayRecord;
using progress::ProgressRecord;
using progress::ReadingMode;

constexpr int64_t kNoonOfNewYear2026 = 1767268800;
constexpr int kSecondsPerDay = 24 * 60 * 60;

DayRecord fullest() {
  DayRecord r;
  r.day = 99999;
  r.pagesOpened = {9999, 9999};
  r.pagesRead = {9999, 9999};
  r.seconds = kSecondsPerDay;
  for (auto& g : r.games) g = {9999, 9999, 9999};
  return r;
}

TEST(DayRecordText, ReadsBackWhatItWrites) {
  DayRecord some;
  some.day = 20454;
  some.pagesOpened = {12, 3};
  some.pagesRead = {10, 0};
  some.seconds = 1234;
  some.games[2] = {2, 7, 270};
  for (const DayRecord& r : {some, fullest(), DayRecord{}}) {
    std::string text = progress::toText(r);
    EXPECT_EQ(progress::fromText(text), r) << text;
  }
  // The fullest day fits the store's limit on a value even with the packaged key (103 bytes).
  EXPECT_LE(progress::toText(fullest()).size(), progress::kMaxTextLength);
  EXPECT_LE(progress::kMaxTextLength, 103u);
}

TEST(DayRecordText, AnythingElseIsDropped) {
  const std::string good = progress::toText(fullest());
  const char* const bad[] = {
      "",
      "not a record",
      "20454;1,2;3,4;5",                                // too few fields
      "20454;1,2;3,4;5;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0",  // one game too many
      "20454;1,-2;3,4;5;0,0,0;0,0,0;0,0,0;0,0,0",       // a negative count
      "20454;1,2;3,4;86401;0,0,0;0,0,0;0,0,0;0,0,0",    // more than a day
      "20454;1,10000;3,4;5;0,0,0;0,0,0;0,0,0;0,0,0",    // past the bound
      "20454;1,2x;3,4;5;0,0,0;0,0,0;0,0,0;0,0,0",       // not a number
      "20454;1,2;3,4;5;0,0;0,0,0;0,0,0;0,0,0",          // a game short of a number
  };
  for (const char* text : bad) EXPECT_EQ(progress::fromText(text), std::nullopt) << text;
  EXPECT_EQ(progress::fromText(good + "0"), std::nullopt) << "longer than a record can be";
}

TEST(DayRecordText, AddingStopsAtTheBounds) {
  DayRecord day = fullest();
  DayRecord more;
  more.pagesOpened = {1, 1};
  more.seconds = 10;
  more.games[0] = {1, 5, 100};
  day.add(more);
  EXPECT_EQ(day, fullest());
  DayRecord small;
  small.games[3] = {1, 3, 200};
  DayRecord better;
  better.games[3] = {1, 5, 240};
  small.add(better);
  EXPECT_EQ(small.games[3], (progress::GameDay{2, 8, 240}));
}

class ProgressRecordTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    onDay(0);
    ProgressRecord::start("SceneMenu");
  }
  // Moves the wall clock to noon of the day, counted from New Year 2026.
  void onDay(int day) {
    engine::clock::setWallEpoch(kNoonOfNewYear2026 + int64_t{day} * kSecondsPerDay -
                                    static_cast<int64_t>(engine::clock::now()),
                                true);
  }
  std::string slotName(int slot) {
    return *QueltoUserData::_EncryptString("progressDay" + std::to_string(slot), true);
  }
};

TEST_F(ProgressRecordTest, KeepsTheLastSixtyDaysInSixtyEntries) {
  const size_t entriesBefore = settings().size();
  for (int day = 0; day < 70; ++day) {
    onDay(day);
    for (int page = 0; page <= day % 3; ++page) ProgressRecord::pageOpened(ReadingMode::ByMyself);
    ProgressRecord::save();
  }
  auto days = ProgressRecord::days();
  ASSERT_EQ(days.size(), 60u);
  EXPECT_EQ(days.front().day, ProgressRecord::today() - 59);
  EXPECT_EQ(days.back().day, ProgressRecord::today());
  for (const DayRecord& d : days) {
    const int dayOfTheRun = d.day - (ProgressRecord::today() - 69);
    EXPECT_EQ(d.pagesOpened[1], dayOfTheRun % 3 + 1) << "day " << dayOfTheRun;
  }
  EXPECT_EQ(settings().size(), entriesBefore + 60);
}

TEST_F(ProgressRecordTest, ADayThatLeftTheRecordGivesItsEntryToTheNewOne) {
  for (int i = 0; i < 5; ++i) ProgressRecord::pageOpened(ReadingMode::ReadToMe);
  ProgressRecord::gameFinished(4, 5, 240);
  ProgressRecord::save();
  onDay(60);
  ProgressRecord::pageRead(ReadingMode::ReadToMe);
  auto days = ProgressRecord::days();
  ASSERT_EQ(days.size(), 1u);
  EXPECT_EQ(days[0].day, ProgressRecord::today());
  EXPECT_EQ(days[0].pagesOpened, (std::array<int, 2>{0, 0}));
  EXPECT_EQ(days[0].pagesRead, (std::array<int, 2>{1, 0}));
  EXPECT_EQ(days[0].games[3], progress::GameDay{});
}

TEST_F(ProgressRecordTest, ADamagedEntryIsDroppedAndWrittenAfresh) {
  const int slot = ProgressRecord::today() % progress::kKeptDays;
  QueltoUserData::SaveStringData("progressDay" + std::to_string(slot), "7;nonsense");
  EXPECT_TRUE(ProgressRecord::days().empty());
  ProgressRecord::gameFinished(1, 3, 120);
  auto days = ProgressRecord::days();
  ASSERT_EQ(days.size(), 1u);
  EXPECT_EQ(days[0].games[0], (progress::GameDay{1, 3, 120}));
}

TEST_F(ProgressRecordTest, CountsTheChildsTimeAndAtMostAQuarterOfAnHourAScreen) {
  struct Stay {
    const char* scene;  // the scene that comes next
    double seconds;     // spent on the scene before it
  };
  // The menu 30 s, the gate 20 s and the settings 10 s (the parent's), the menu 5 s, a page
  // left open for an hour (15 minutes count).
  const Stay stays[] = {{"ScenePersetujuan", 30},
                        {"SceneSetting", 20},
                        {"SceneMenu", 10},
                        {"SceneRead01", 5},
                        {"SceneMenu", 3600}};
  for (const Stay& stay : stays) {
    host().advance(stay.seconds);
    ProgressRecord::sceneChanged(stay.scene);
  }
  // Out of sight for 100 s: not counted.
  host().advance(2);
  ProgressRecord::pause();
  host().advance(100);
  ProgressRecord::resume();
  host().advance(3);
  auto days = ProgressRecord::days();
  ASSERT_EQ(days.size(), 1u);
  EXPECT_EQ(days[0].seconds, 30 + 5 + 900 + 2 + 3);
}

TEST_F(ProgressRecordTest, ClearingRemovesEveryEntry) {
  const size_t entriesBefore = settings().size();
  for (int day = 0; day < 3; ++day) {
    onDay(day);
    ProgressRecord::pageOpened(ReadingMode::ReadToMe);
    ProgressRecord::save();
  }
  ProgressRecord::pageRead(ReadingMode::ReadToMe);  // noted, not yet written
  ProgressRecord::clear();
  EXPECT_TRUE(ProgressRecord::days().empty());
  EXPECT_EQ(settings().size(), entriesBefore);
}

TEST_F(ProgressRecordTest, IsScrambledAndDrawsNoNumberTheScenesWouldDraw) {
  engine::random::seed(5);
  const int expected = engine::random::intInRange(0, 1000000);
  engine::random::seed(5);
  ProgressRecord::pageOpened(ReadingMode::ReadToMe);
  ProgressRecord::gameFinished(3, 4, 270);
  ProgressRecord::sceneChanged("SceneGame03");
  EXPECT_EQ(engine::random::intInRange(0, 1000000), expected);

  const int today = ProgressRecord::today();
  const std::string plain = progress::toText(ProgressRecord::days().at(0));
  const nlohmann::json entries = settings();
  ASSERT_TRUE(entries.contains(slotName(today % progress::kKeptDays)));
  for (const auto& [name, entry] : entries.items()) {
    EXPECT_EQ(name.find("progress"), std::string::npos);
    EXPECT_EQ(entry["value"].dump().find(plain), std::string::npos);
  }
}

TEST(LocalDay, FollowsTheDevicesTimeZone) {
  const char* before = std::getenv("TZ");
  const std::string saved = before ? before : "";
  setenv("TZ", "WIB-7", 1);  // Western Indonesia, seven hours ahead
  tzset();
  // 18:00 on New Year's Day in Greenwich is 01:00 on the 2nd in Jakarta.
  const int newYear = static_cast<int>(kNoonOfNewYear2026 / kSecondsPerDay);
  EXPECT_EQ(progress::localDay(kNoonOfNewYear2026 + 6 * 3600), newYear + 1);
  EXPECT_EQ(progress::localDay(kNoonOfNewYear2026 + 4 * 3600), newYear);
  if (before) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace
