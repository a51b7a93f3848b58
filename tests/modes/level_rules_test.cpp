/*
 * Checks the rules around a level and its rewards: what its type decides, how stored progress
 * unlocks the grid, which cups and money a run earns, how the gift table is parsed and when the
 * gift ladder reopens, and where the results screen has room for the car. Progress, best times and
 * gift states are kept outside the level objects, so a later call on an existing level sees the
 * change.
 */
#include <limits>

#include "engine/core/clock.h"
#include "engine/store/prefs.h"
#include "foundation/clock/cn_time_data_manager.h"
#include "foundation/wallet/player_data_manager.h"
#include "modes/levels/level_data.h"
#include "modes/levels/results/over_info_pane.h"
#include "modes/levels/results/over_panel.h"
#include "modes/rewards/receive_award.h"
#include "modes/rewards/receive_data.h"
#include "support/world_test.h"

namespace carbox {
namespace {

// A level without a stored time answers the largest float, so that any real time beats it.
constexpr float kNoResult = std::numeric_limits<float>::max();

LevelData Level(LevelType type, std::string name = "Park_03_Data") {
  LevelData level;
  level.name = std::move(name);
  level.levelType = type;
  return level;
}

class LevelRules : public WorldTest {};

TEST_F(LevelRules, ALevelIsKnownByItsFileNameWithoutTheDataSuffix) {
  LevelData level = Level(LevelType::Parking);
  EXPECT_EQ(level.levelID(), "Park_03");
  EXPECT_EQ(level.resourcesPath(), "Levels/Parking/");
  EXPECT_EQ(level.BestTimeKey(), "BestTimePark_03");
  EXPECT_EQ(level.BestTime(), kNoResult);
  EXPECT_FALSE(level.HaveResult());
  // A best time counts as a result only below one million; this value sits just under that limit
  // and the next one sits on it.
  level.SetBestTime(999'999.9f);
  EXPECT_TRUE(level.HaveResult());
  level.SetBestTime(1'000'000);
  EXPECT_FALSE(level.HaveResult());
  level.SetCupHaveGet(true);
  EXPECT_EQ(Prefs::GetInt("CupHaveGetPark_03"), 1);
}

TEST_F(LevelRules, EachTypeHasItsSceneClockResultAndEnding) {
  struct Case {
    LevelType type;
    SceneType scene;
    bool clocked, canEnd;
    LevelResultType result;
  };
  // Having no clock does not settle whether a level can end: Free and DuiDui can, while FreeOnline
  // and CrashTest cannot.
  for (const Case& c : {Case{LevelType::Parking, SceneType::City, true, true, LevelResultType::Time},
                        Case{LevelType::Time, SceneType::City, true, true, LevelResultType::Time},
                        Case{LevelType::Drift, SceneType::City, true, true, LevelResultType::Score},
                        Case{LevelType::Free, SceneType::City, false, true, LevelResultType::None},
                        Case{LevelType::FreeOnline, SceneType::City, false, false, LevelResultType::None},
                        Case{LevelType::CrashTest, SceneType::CrashRoom, false, false, LevelResultType::None},
                        Case{LevelType::DuiDui, SceneType::DuiDui, false, true, LevelResultType::None}}) {
    const LevelData level = Level(c.type);
    SCOPED_TRACE(level.resourcesPath());
    EXPECT_EQ(level.sceneType(), c.scene);
    EXPECT_EQ(level.UseTime(), c.clocked);
    EXPECT_EQ(level.CanGameOver(), c.canEnd);
    EXPECT_EQ(level.levelResultType(), c.result);
  }
}

TEST_F(LevelRules, TheGridFollowsThePassedCounter) {
  // With two levels passed, numbers 1 and 2 are finished, 3 is current and 4 is locked.
  PlayerDataManager::SetTimeLevelPassed(2);
  const LevelStage expected[] = {LevelStage::Finish, LevelStage::Finish, LevelStage::Current, LevelStage::Lock};
  std::vector<LevelData> levels;
  for (int number = 1; number <= 4; ++number) {
    levels.push_back(Level(LevelType::Time, "Time_0" + std::to_string(number)));
    levels.back().levelNumberID = number;
    EXPECT_EQ(levels.back().levelStage(), expected[number - 1]) << number;
  }
  // Finishing level 3 raises the counter from 2 to 3. Finishing level 1 afterwards must not pull
  // it back, or level 4 would be locked again.
  levels[2].SetFinish();
  levels[0].SetFinish();  // the counter only grows
  EXPECT_EQ(PlayerDataManager::LevelPassed(LevelType::Time), 3);
  EXPECT_EQ(levels[3].levelStage(), LevelStage::Current);
  EXPECT_EQ(Level(LevelType::Drift).levelStage(), LevelStage::Current);
}

TEST_F(LevelRules, CupsDependOnTheTypeAndAreMetByHitsOrSecondsToSpare) {
  const auto timed = Level(LevelType::Time).AchievementUnit();
  ASSERT_TRUE(timed);
  EXPECT_EQ(timed->describe(), "提前30秒完成");
  // IsMet takes the hits first and the seconds to spare second. A timed cup ignores the five hits
  // and needs the full 30 seconds, while a parking cup ignores the 60 seconds and fails on a
  // single hit.
  EXPECT_TRUE(timed->IsMet(5, 30));
  EXPECT_FALSE(timed->IsMet(0, 29.5f));
  const auto parking = Level(LevelType::Parking).AchievementUnit();
  EXPECT_EQ(parking->describe(), "全程无损伤");
  EXPECT_TRUE(parking->IsMet(0, 0));
  EXPECT_FALSE(parking->IsMet(1, 60));
  EXPECT_FALSE(Level(LevelType::Drift).AchievementUnit());

  LevelData authored = Level(LevelType::Time);
  // A cup set on the level itself takes the place of the one its type would give, here 12 seconds
  // in place of 30.
  authored.achievementUnit = AchievementUnit{AchievementType::FinishEarly, 12};
  EXPECT_EQ(authored.AchievementUnit()->describe(), "提前12秒完成");
  EXPECT_EQ(authored.lockDescribe(), "拥有0辆车解锁");
  authored.unlockNeedCarCount = 50;
  EXPECT_EQ(authored.lockDescribe(), "敬请期待");
}

TEST_F(LevelRules, ADriftRunPaysForEachWholePointAndNoRewardOverflows) {
  LevelData drift = Level(LevelType::Drift, "Drift_01");
  drift.moneyReward = 2;
  // The score is cut to whole points before it is multiplied: 1234 × 2 = 2468, whereas multiplying
  // first would give 2469.
  EXPECT_EQ(RunReward(drift, 1234.9f), 2468);
  // Twice three billion does not fit an int, so the reward stops at the largest int instead of
  // wrapping.
  EXPECT_EQ(RunReward(drift, 3e9f), std::numeric_limits<int>::max());
  // Outside drift levels the result is no factor: the 99 leaves the 5000 as it is.
  EXPECT_EQ(RunReward(Level(LevelType::Parking), 99), 5000);
}

class GiftTable : public WorldTest {};

TEST_F(GiftTable, ShortAndBrokenLinesAreSkippedAndALaterRowWins) {
  CapturedLog log;
  auto& table = Spawn<ReceiveAwardConfig>();
  // Three rows survive: both for step 0 and the one for step 2. The heading, the row with two
  // fields and the row whose amount is not a number are dropped, which leaves step 1 empty. The
  // list keeps the duplicate, but a lookup of step 0 finds the later 2500.
  table.receiveText = "步骤;金额\n0;2000;一\n1;4000\n1;x;坏\n2;6000;三\n0;2500;改\n";
  table.onReadLuckConfig();
  ASSERT_EQ(table.ReceiveListConfig.size(), 3u);
  EXPECT_EQ(ReceiveAward::getData(0)->openNum, 2500);
  EXPECT_EQ(ReceiveAward::getData(2)->openNum, 6000);
  EXPECT_FALSE(ReceiveAward::getData(1)) << "its only row had two fields";
  EXPECT_TRUE(log.Contains("礼包表缺少第 1 级"));
  // 21599 is one second short of six hours: 5 × 3600 + 59 × 60 + 59.
  EXPECT_EQ(ReceiveAward::UpdateTime(21599), "05:59:59");
}

TEST_F(GiftTable, TheLadderOpensAgainWhenItsTimeIsReachedNotBefore) {
  // The clock is set by hand so that the cases one second either side of now are exact.
  Clock::Simulate(*DateTime::Parse("2026-03-06T20:30:00"));
  const int64_t now = CNTimeDataManager::RealCurrentTimeSpan();
  for (const int64_t resetAt : {now + 1, now, now - 1}) {
    SCOPED_TRACE(resetAt - now);
    // With all steps claimed there is no open step, so one found after ResetIfDue can only come
    // from the reset. A reset time equal to now already counts as due.
    for (int step = 0; step < ReceiveDataManager::kStepCount; ++step)
      ReceiveDataManager::SetReceiveAwardState(step, GiftState::Claimed);
    ReceiveDataManager::SetReceiveAwardCd(0);
    ReceiveDataManager::SetReceiveAwardCd(resetAt);
    ReceiveDataManager::ResetIfDue();
    EXPECT_EQ(ReceiveDataManager::FirstOpenStep().has_value(), resetAt <= now);
  }
}

TEST(ResultsPanel, TheCarIsCircledInTheWiderRoomBesideThePane) {
  struct Case {
    float left, right;  ///< the pane's edges, pixels
    // Start and end of the free part as fractions of the screen's width, not a point.
    Vec2 room;
  };
  // On a 1280 pixel screen, a pane from 640 to 1240 leaves 640 on its left and 40 on its right, so
  // the room is 0 to 640 / 1280 = 0.5. From 100 to 1180 just 100 is left on either side, too
  // little to use. A pane that runs past the right edge leaves nothing there, so the room ends at
  // 900 / 1280.
  const Case kCases[] = {
      {640, 1240, {0, 0.5f}},      // on the right: the left part
      {40, 640, {0.5f, 1}},        // on the left
      {100, 1180, {0, 1}},         // over nearly all: the whole width, as without it
      {900, 1500, {0, 0.70313f}},  // partly off the screen
  };
  for (const Case& c : kCases) {
    const Vec2 room = RoomBeside({{c.left, 100}, {c.right, 600}}, 1280);
    EXPECT_NEAR(room.x, c.room.x, 1e-3f) << c.left;
    EXPECT_NEAR(room.y, c.room.y, 1e-3f) << c.left;
  }
}

}  // namespace
}  // namespace carbox
