/*
 * Sets the calendar to a fixed moment and checks the play time count, its milestones in the log,
 * the countdowns and the in-game clock. The play time moves while a component runs, whereas the
 * rest is reached through static calls. The static state goes on from one call to the next, so the
 * order of the calls decides the expected values.
 */
#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "foundation/clock/cn_time_data_manager.h"
#include "support/world_test.h"

namespace carbox {
namespace {

class GameClock : public WorldTest {
 protected:
  GameClock() { Clock::Simulate({2026, 3, 6, 10, 20, 30}); }
  int Milestones(std::string_view label) const {
    int count = 0;
    // The opening quote belongs to the search, or "1分钟" would also be found within "11分钟".
    const std::string line = fmt::format("PlayerLifeTime \"{}\"", label);
    for (size_t at = log.text.find(line); at != std::string::npos; at = log.text.find(line, at + 1)) ++count;
    return count;
  }
};

TEST_F(GameClock, PlayTimeIsCountedInHalfMinutesOfRealTimeAndReportedAtEachMilestone) {
  CNTimeDataManager& clock = Spawn<CNTimeDataManager>();
  Step();
  EXPECT_EQ(CNTimeDataManager::TotalGameDay(), 1) << "the first start is the first day";
  Time::SetScale(0.0001f);  // a pause does not stop the count
  // A little over 30, so that the half minute has surely passed despite rounding in the steps.
  RunFor(30.1f);
  EXPECT_EQ(CNTimeDataManager::TotalGameTime(), 30);
  EXPECT_EQ(Milestones("0分钟"), 1);
  EXPECT_EQ(CNTimeDataManager::PlayerNextEventTime(), 60);
  RunFor(60);
  EXPECT_EQ(CNTimeDataManager::TotalGameTime(), 90);
  EXPECT_EQ(Milestones("1分钟"), 1);

  // Another start on the same day goes on from the stored time.
  DestroyNow(clock.Object());
  Spawn<CNTimeDataManager>();
  RunFor(30.1f);
  EXPECT_EQ(CNTimeDataManager::TotalGameTime(), 120);
  EXPECT_EQ(CNTimeDataManager::TotalGameDay(), 1);
}

TEST_F(GameClock, MilestonesGoByTheMinuteForAnHourThenByTheHalfHour) {
  for (const auto& [due, label, next] : {std::tuple{3540, "59分钟", 3600}, {3600, "1.0小时", 5400}, {5400, "1.5小时", 7200}}) {
    CNTimeDataManager::SetPlayerNextEventTime(due);
    // Without an argument it reports the milestone that is due and moves on to the next: 3540 + 60
    // = 3600, then half an hour more to 5400.
    CNTimeDataManager::SetPlayerNextEventTime();
    EXPECT_EQ(Milestones(label), 1) << due;
    EXPECT_EQ(CNTimeDataManager::PlayerNextEventTime(), next);
  }
}

TEST_F(GameClock, CountdownsAndTheInGameClockFollowTheCalendar) {
  // From 10:20:30 the count runs to 10:59:59, not to the full hour, hence 29 seconds; the day's
  // count likewise ends at 23:59:59.
  EXPECT_EQ(CNTimeDataManager::RealHourCountDown(), "00:39:29");
  EXPECT_EQ(CNTimeDataManager::RealDayCountDown(), "13:39:29");
  EXPECT_EQ(CNTimeDataManager::NextDayZeroTimeSpan(),
            CNTimeDataManager::ConvertDateTimeToLong({2026, 3, 7}));
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the seconds are left out.
  EXPECT_EQ(CNTimeDataManager::SecondToStringHM(3725), "01时02分");
  EXPECT_EQ(CNTimeDataManager::SecondToStringMS(125), "02分05秒");

  // The in-game clock starts at 2020-05-01 15:30 and moves only when told.
  CNTimeDataManager::ChangeGameTimeToNextDayTime("7:59");
  EXPECT_EQ(CNTimeDataManager::GameTime(), (DateTime{2020, 5, 2, 7, 59}));
  CNTimeDataManager::ChangeGameTimeToNextDayTime(8, 0, 0);
  EXPECT_EQ(CNTimeDataManager::GameTime(), (DateTime{2020, 5, 2, 8, 0})) << "later the same day";
  // The text form goes to the next day even though 8:30 is still ahead of 8:00, whereas the form
  // with numbers stayed on the same day above.
  CNTimeDataManager::ChangeGameTimeToNextDayTime("8:30");
  EXPECT_EQ(CNTimeDataManager::GameTime(), (DateTime{2020, 5, 3, 8, 30}));
  CNTimeDataManager::ChangeGameTimeToNextDayTime(8, 0, 0);
  EXPECT_EQ(CNTimeDataManager::GameTime(), (DateTime{2020, 5, 4, 8, 0})) << "the hour has come, so tomorrow";
}

}  // namespace
}  // namespace carbox
