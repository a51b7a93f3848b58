/*
 * Checks the test modes from their static settings up to a running race. Plain tests call single
 * rules directly, menu tests work drop-downs and the page, course tests put a real car on a
 * TestTrack, and race tests open a level through a GameController alone. The choices pass through
 * statics (CarTestConfig, LevelDataManager::currentLevelData, the time scale), so they must be
 * written before the objects that read them are built. Tests in a world then advance time with
 * Step, RunFor or track.Run before reading a result, as much of the behaviour happens in updates.
 */
#include "content/levels/level_catalogue.h"
#include "content/testmodes/test_modes.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/canvas/game_canvas.h"
#include "foundation/canvas/menu_canvas.h"
#include "foundation/panels/game_panel.h"
#include "foundation/wallet/player_energy_data_manager.h"
#include "modes/levels/game_controller.h"
#include "modes/levels/hud/info_panes.h"
#include "modes/levels/hud/start_time_pane.h"
#include "modes/levels/level_data_manager.h"
#include "modes/testmodes/car_test_config.h"
#include "modes/testmodes/car_test_panel.h"
#include "modes/testmodes/crash_course.h"
#include "modes/testmodes/game_trigger_controller.h"
#include "modes/testmodes/line_speed.h"
#include "support/test_track.h"
#include "support/ui_test.h"
#include "vehicle/player/player_controller.h"

namespace carbox {
namespace {

TEST(CarTestConfig, StartsAt64KmhWithTheFirstObstacleNoDummiesNoOpponentAnd400Metres) {
  EXPECT_EQ(CarTestConfig::testSpeed(), 64);
  // An overlap from 0.9 up gives variant 0, by the bounds checked in the CrashCourse test below.
  EXPECT_EQ(OverlapObjectController::VariantFor(CarTestConfig::overlap), 0);
  EXPECT_EQ(CarTestConfig::ragdollCount, 0);
  EXPECT_EQ(CarTestConfig::aiType, AIType::None);
  EXPECT_EQ(CarTestConfig::distance, 400);
}

TEST(CarTestConfig, WholeNumberSettingsDropTheirFractionAndAnUnknownSettingIsLeftAlone) {
  const struct {
    TestValueType type;
    float set, read;
  } cases[] = {{TestValueType::Distance, 250.9f, 250},     {TestValueType::RagdollCount, 2.7f, 2},
               {TestValueType::AIType, 3.9f, 3},           {TestValueType::ObstacleCount, 1, 1},
               {TestValueType::Overlapping, 0.25f, 0.25f}, {TestValueType::SpeedScaler, 1.5f, 1.5f}};
  for (const auto& [type, set, read] : cases) {
    // The name table is indexed by the enumerator's own value, so this trace needs TestValueType
    // to count from zero without gaps.
    SCOPED_TRACE(EnumNames(type)[static_cast<size_t>(type)]);
    CarTestConfig::SetValue(type, set);
    EXPECT_EQ(CarTestConfig::GetValue(type), read);
  }
  // The last case left the speed scaler at 1.5, and 64 * 1.5 = 96.
  EXPECT_EQ(CarTestConfig::testSpeed(), 96);
  // No enumerator has the value 9. Writing it must not spill into another setting, so the distance
  // still holds the 250 from the loop above.
  const auto unknown = static_cast<TestValueType>(9);
  CarTestConfig::SetValue(unknown, 5);
  EXPECT_EQ(CarTestConfig::GetValue(unknown), 0);
  EXPECT_EQ(CarTestConfig::distance, 250);
}

TEST(CrashCourse, TheOverlapPicksTheFullTheMediumOrTheSmallObstacle) {
  // Each bound belongs to the larger overlap: 0.9 still gives variant 0 and 0.4 still gives 1,
  // while 0.89 and 0.39 fall to the next one.
  for (const auto& [overlap, variant] : {std::pair{1.f, 0}, {0.9f, 0}, {0.89f, 1}, {0.4f, 1}, {0.39f, 2}, {0.f, 2}})
    EXPECT_EQ(OverlapObjectController::VariantFor(overlap), variant) << overlap;
}

class CourseLayout : public WorldTest {};

TEST_F(CourseLayout, TheObstacleSettingSetsOutThatManyBarrelsInTheCarsWayNearestFirst) {
  content::RegisterContent();
  LevelDataManager::currentLevelData = content::FindLevel("Crash_02");
  // The level has two barrels, so a setting of 5 shows both and no more.
  for (const auto& [setting, shown] : {std::pair{0, 0}, {1, 1}, {2, 2}, {5, 2}}) {
    SCOPED_TRACE(setting);
    // Written before the course is instantiated and stepped, so that the group finds it when it
    // lays out its barrels.
    CarTestConfig::obstacleCount = setting;
    GameObject& course = Instantiate(LevelDataManager::currentLevelData->prefab());
    Step();
    const auto* group = course.GetInChildren<ObstacleGroupController>();
    ASSERT_TRUE(group);
    ASSERT_EQ(group->obstacles.size(), 2u);
    std::vector<float> along;
    // The group keeps its hidden barrels in the list, so only the active ones are counted: with a
    // setting of 1 the list has two entries and `along` has one.
    for (const Ref<GameObject>& barrel : group->obstacles)
      if (barrel->ActiveInHierarchy()) along.push_back(barrel->Position().z);
    EXPECT_EQ(along.size(), static_cast<size_t>(shown));
    if (shown == 1) {
      EXPECT_EQ(along[0], 52) << "the nearer barrel comes first";
    }
    // Each pass builds its own course, so the old one must be gone before the next stands in the
    // same place.
    DestroyNow(course);
  }
  // The setting is static and would otherwise leave this test with the last case's 5.
  CarTestConfig::obstacleCount = 0;
}

TEST(LineSpeed, ATieGoesToThePlayer) {
  // The player's time comes first and the opponent's second. The shorter time wins, and an equal
  // one is enough.
  EXPECT_TRUE(PlayerWins(10, 10));
  EXPECT_TRUE(PlayerWins(9.999f, 10));
  EXPECT_FALSE(PlayerWins(10.001f, 10));
}

TEST(Climb, AHeightCountsWhileItGrowsOrWhileTheCarStillMovesAtIt) {
  GameTriggerController climb;
  // With a best height of 5, a higher one counts even at speed 0. The same height needs the car to
  // be moving, and a lower one fails at whatever speed, here 50.
  climb.score = 5;
  EXPECT_TRUE(climb.Climbs(5.1f, 0));
  EXPECT_TRUE(climb.Climbs(5, 20));
  EXPECT_FALSE(climb.Climbs(5, 0.1f));
  EXPECT_FALSE(climb.Climbs(4.9f, 50));
}

// ---- The menu's drop-downs and its start

class TestMenuTest : public UiTest {
 protected:
  // Builds a drop-down row bound to one setting. The fields are filled inside the AddWith
  // callback, and Step then lets the unit run with them, so a test must write the setting it wants
  // shown before calling this.
  TestSettingDropDownUnit& DropDown(TestValueType type, std::vector<OptionValueUnit> options) {
    GameObject& row = Show(ui::Select("Setting", {}));
    auto& unit = row.AddWith<TestSettingDropDownUnit>([&](TestSettingDropDownUnit& each) {
      each.valueType = type;
      each.optionList = std::move(options);
      each.dropdown = row.Get<ui::Dropdown>();
    });
    Step();
    return unit;
  }
};

TEST_F(TestMenuTest, ADropDownShowsTheLastEqualOptionAndWithoutOneLeavesTheSettingUntilAChoice) {
  CarTestConfig::ragdollCount = 3;
  const auto& equal = DropDown(TestValueType::RagdollCount, {{"1", 1}, {"3", 3}, {"three", 3}});
  // Options 1 and 2 both hold the value 3, and the later match wins.
  EXPECT_EQ(equal.dropdown->Value(), 2);

  CarTestConfig::distance = 300;
  auto& none = DropDown(TestValueType::Distance, {{"400 米", 400}, {"200 米", 200}});
  // No option equals 300, so the box shows its first entry while the setting stays at 300. The two
  // agree only once something is chosen.
  EXPECT_EQ(none.dropdown->Value(), 0);
  EXPECT_EQ(none.dropdown->Options(), (std::vector<std::string>{"400 米", "200 米"}));
  EXPECT_EQ(CarTestConfig::distance, 300);
  none.dropdown->SetValue(1);
  EXPECT_EQ(CarTestConfig::distance, 200);
}

TEST_F(TestMenuTest, OfTwoEntriesWithOneTextTheLastOnesValueHolds) {
  auto& twins = DropDown(TestValueType::SpeedScaler, {{"快", 1.5f}, {"慢", 1}, {"快", 2}});
  twins.dropdown->SetValue(2);
  EXPECT_EQ(CarTestConfig::speedScaler, 2);
  // Entry 0 was given 1.5 but yields 2: a choice counts by its text, and the later entry with the
  // same text replaces the earlier one's value.
  twins.dropdown->SetValue(0);
  EXPECT_EQ(CarTestConfig::speedScaler, 2);
  twins.dropdown->SetValue(1);
  EXPECT_EQ(CarTestConfig::speedScaler, 1);
}

TEST_F(TestMenuTest, StartingWithoutAChosenLevelIsLoggedAndCostsNothing) {
  auto& page = Spawn<CarTestPanel>();
  // Read beforehand, so the check does not depend on how much energy a player begins with.
  const int energy = PlayerEnergyDataManager::PlayerEnergy();
  page.StartButton();
  Step();
  EXPECT_TRUE(log.Contains("没有选中的测试关卡"));
  EXPECT_EQ(PlayerEnergyDataManager::PlayerEnergy(), energy);
}

// ---- The course on the test pad, with a real car

class CourseTest : public WorldTest {
 protected:
  CourseTest() : track(world) { car = &track.Spawn(0); }

  Rigidbody& Body() const { return car->Body(); }

  TestTrack track;
  VehicleController* car;
};

TEST_F(CourseTest, ASpeedZonePushesAlongItsOwnAxisUpToItsSpeedAndAlwaysStopsTheCarTurning) {
  GameObject& zone = GameObject::Create("Zone", nullptr);
  // Turned by 90 degrees the zone's forward axis is +X, at right angles to the car, so a push
  // along the car's own heading would show up in Z instead.
  zone.SetRotation(Euler(0, 90, 0));
  auto& push = zone.Add<CarTriggerSpeed>();
  push.targetSpeed = 36;
  // Takes the difference around one call, so gravity and other accelerations already on the body
  // do not count.
  const auto extra = [&] {
    const Vec3 before = Body().State().acceleration;
    push.PlayerInUpdate();
    return Body().State().acceleration - before;
  };
  Body().SetAngularVelocity({0, 2, 0});
  EXPECT_THAT(extra(), IsNear(Vec3(20, 0, 0), 0.01f)) << "across the car, which faces +Z";
  EXPECT_EQ(Body().AngularVelocity(), kZero);

  track.Run(0.1f);
  // 10.5 m/s * 3.6 = 37.8 km/h, above the zone's 36. The motion is along +Z, across the zone's
  // axis, so it is the car's whole speed that is compared and not its part along the push.
  Body().SetVelocity({0, 0, 10.5f});
  Body().SetAngularVelocity({0, 2, 0});
  EXPECT_THAT(extra(), IsNear(kZero, 0.01f)) << "at 37.8 km/h it is fast enough";
  EXPECT_EQ(Body().AngularVelocity(), kZero);
}

TEST_F(CourseTest, TheSlowMotionHoldsATenthForFiveRealSecondsOnceOnly) {
  auto& slow = Spawn<CarTriggerTimeScale>();
  slow.StartTimeScale();
  track.Run(2);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
  slow.StartTimeScale();            // a second arrival starts nothing new
  GameController::SetTimeScale(1);  // and nothing else speeds it up
  // 2 + 2.9 = 4.9 s is still inside the five seconds, and the next 0.2 s passes them. Had the
  // second call begun a new count, the slow motion would last until 7 s.
  track.Run(2.9f);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
  track.Run(0.2f);
  EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

/// A heavy trolley 6 m ahead of the car, driving at it.
MoveBodyController& Trolley(MoveBodyController::StopType stopType) {
  GameObject& trolley = GameObject::Create("Trolley");
  // Turned by 180 degrees it faces -Z, toward the car at the origin.
  trolley.SetPose({0, 0, 8}, Euler(0, 180, 0));
  trolley.Add<BoxCollider>(Vec3(1.8f, 1, 3), Vec3(0, 0.6f, 0));
  // With its rotation frozen, a hit cannot turn the trolley off its line.
  trolley.Add<Rigidbody>(1300).SetConstraints(Freeze::Rotation);
  auto& mover = trolley.Add<MoveBodyController>();
  // In km/h: 18 / 3.6 = 5 m/s, the speed that the tests below measure.
  mover.targetSpeed = 18;
  mover.stopType = stopType;
  return mover;
}

TEST_F(CourseTest, ATargetThatStopsForThePlayerStopsAtTheFirstTouch) {
  MoveBodyController& target = Trolley(MoveBodyController::StopType::Player);
  // RunUntil gives the time it took, so a result under the limit means that the condition came
  // true.
  EXPECT_TRUE(track.RunUntil([&] { return target.isStop; }, 3) < 3);
  EXPECT_LT(Distance(target.Object().Position(), car->Object().Position()), 4.5f) << "it touched the car";
}

TEST_F(CourseTest, ATargetThatStopsForTheSlowMotionPushesOnUntilTimeSlows) {
  MoveBodyController& target = Trolley(MoveBodyController::StopType::TimeSlow);
  track.Run(2);
  EXPECT_FALSE(target.isStop);
  EXPECT_NEAR(Length(target.rig->Velocity()), 5, 0.3f) << "at full speed";
  EXPECT_LT(car->Object().Position().z, -1) << "shoving the car before it";
  // Half speed is enough to stop it; the target does not wait for the tenth that
  // CarTriggerTimeScale sets.
  Time::SetScale(0.5f);
  track.Run(0.2f);
  EXPECT_TRUE(target.isStop);
}

TEST_F(CourseTest, ATargetSlowsTimeWhenItArrivesAndNotWhenAZoneThatItCarriesDoes) {
  MoveBodyController& target = Trolley(MoveBodyController::StopType::Player);
  // The zone's centre lies 1.5 + 3 = 4.5 m ahead of the trolley and is 6 m long, so it reaches
  // from 1.5 to 7.5 m ahead. From z = 8 that comes to 0.5, just where the gate begins.
  target.Object().AddChild("Reach", {0, 0, 1.5f}).Add<BoxCollider>(Vec3(4, 2, 6), Vec3(0, 1, 3)).SetTrigger();
  GameObject& gate = GameObject::Create("Gate");
  gate.SetPosition({6, 0, 0});  // beside the car, where the trolley passes on its way
  gate.Add<BoxCollider>(Vec3(2, 3, 1), Vec3(0, 1.5f, 0)).SetTrigger();
  auto& slow = gate.Add<CarTriggerTimeScale>();
  slow.carType = CarTriggerTimeScale::CarType::MoveObject;
  target.Object().SetPose({6, 0, 8}, Euler(0, 180, 0));
  // At 5 m/s the trolley covers about 3 m at most in this time. Its own front is then near z =
  // 3.5, still short of the gate's edge at 0.5.
  track.Run(0.6f);
  EXPECT_FALSE(slow.isStart) << "only the trolley's reach has come to the gate";
  EXPECT_TRUE(track.RunUntil([&] { return slow.isStart; }, 2) < 2);
  // The trolley's front is 1.5 m ahead of its centre, so it meets the gate with its centre near z
  // = 2. Its zone alone would have started the slow motion near 8.
  EXPECT_LT(target.Object().Position().z, 3.5f) << "the trolley itself has come";
}

TEST_F(CourseTest, TheWaitBeforeACrashHoldsOnceTheCarStandsAndTheTargetsDelayCountsFromTheStart) {
  GameObject& hud = GameObject::Create("GamePanel");
  auto& panel = hud.Add<GamePanel>();
  panel.startWaitPane = hud.AddChild("StartWaitPane").Add<StartWaitPane>();
  // The pane is reached through the canvas's panel, so this link is made before the pane is shown.
  GameCanvas::Instance()->gamePanel = panel;
  MoveBodyController& target = Trolley(MoveBodyController::StopType::Player);
  target.delayTime = 1;
  Body().SetVelocity({0, -1, 0});  // as if just put down
  panel.startWaitPane->Show();
  track.Run(0.05f);
  EXPECT_EQ(Time::Scale(), 1) << "not before it has stood still";
  // Y stays free, so the car can still settle on its wheels while it is kept from rolling away.
  EXPECT_EQ(Body().Constraints(), Freeze::PositionX | Freeze::PositionZ) << "held where it was put down";
  track.Run(2);
  EXPECT_LT(Time::Scale(), 0.001f);
  track.Run(3);
  // Time ran at full speed for at least the first 0.05 s, yet the delay is still whole, so more
  // than the slowed clock holds it back.
  EXPECT_FLOAT_EQ(target.delayTime, 1) << "the target set off while the player was not ready";
  panel.startWaitPane->Close();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Body().Constraints(), Freeze::None);
  // One second of delay leaves 0.1 s in which to pass 4 of its 5 m/s, so the target must reach its
  // speed almost at once.
  track.Run(1.1f);
  EXPECT_GT(Length(target.rig->Velocity()), 4) << "it sets off a second after the start";
}

TEST_F(CourseTest, AClimbThatNeverRisesEndsJustOverASecondLaterWithNoHeight) {
  GameObject& foot = GameObject::Create("Foot");
  // The box surrounds the car where it stands, so the climb begins without driving.
  foot.Add<BoxCollider>(Vec3(6, 3, 8), Vec3(0, 1.5f, 0)).SetTrigger();
  auto& climb = foot.Add<GameTriggerController>();
  track.Run(0.2f);
  ASSERT_TRUE(climb.isStart);
  // This makes 1.0 s in all, at which the climb must still be open; the next 0.5 s carries it past
  // its end.
  track.Run(0.8f);
  EXPECT_FALSE(climb.isFinish);
  track.Run(0.5f);
  EXPECT_TRUE(climb.isFinish);
  EXPECT_LT(climb.score, 0.05f);
}

// ---- The race's rules, in its level without a car

class RaceTest : public WorldTest {
 protected:
  // Sets the opponent and the level before GameController is spawned, and the Step brings up the
  // mode controller that Instance returns. It returns void because ASSERT_TRUE can be used only in
  // such a function.
  void Open(AIType opponent) {
    content::RegisterContent();
    CarTestConfig::aiType = opponent;
    LevelDataManager::currentLevelData = content::FindLevel("Race_01");
    run = &Spawn<GameController>();
    Step();
    race = LineSpeedModeController::Instance();
    ASSERT_TRUE(race);
  }
  float Best() const { return run->levelData->BestTime(); }
  // Records a finish without driving: it writes the time into the player's trigger and lets a new
  // PKOverPanel save it. Open must have run first.
  void Finish(float seconds) {
    race->playerFinishTrigger->finishTime = seconds;
    Spawn<PKOverPanel>().SaveResult();
  }

  GameController* run = nullptr;
  LineSpeedModeController* race = nullptr;
};

TEST_F(RaceTest, TheBestTimeIsKeptForEachDistanceAndASlowerRunLeavesIt) {
  Open(AIType::None);
  EXPECT_FALSE(race->haveAI);
  // The opponent's trigger counts as finished from the start, so nothing waits for a car that does
  // not exist.
  EXPECT_TRUE(race->aiFinishTrigger->isFinish) << "alone, the player's finish ends the race";
  EXPECT_EQ(race->playerEndPoint->LocalPosition(), Vec3(0, 0, 400));
  Finish(30);
  Finish(35);
  EXPECT_EQ(Best(), 30);

  CarTestConfig::distance = 200;
  // A distance never raced reads as the largest float, so the first time set on it beats it.
  EXPECT_EQ(Best(), std::numeric_limits<float>::max());
  Finish(40);
  EXPECT_EQ(Best(), 40);
  CarTestConfig::distance = 400;
  EXPECT_EQ(Best(), 30);
}

TEST_F(RaceTest, AnOpponentBeyondTheListIsLoggedAndTheRaceIsRunAlone) {
  Open(static_cast<AIType>(7));
  EXPECT_TRUE(log.Contains("没有第 7 个对手"));
  EXPECT_FALSE(race->haveAI);
  EXPECT_FALSE(race->ai);
  EXPECT_TRUE(race->aiFinishTrigger->isFinish);
}

TEST_F(RaceTest, TheOpponentWaitsForTheGreenLightThenGathersSpeedSteadily) {
  Open(AIType::F1);
  ASSERT_TRUE(race->ai);
  auto& opponent = *race->ai->Get<LineSpeedAIController>();
  RunFor(1);
  EXPECT_EQ(opponent.speed, 0);
  run->gameStart = true;
  RunFor(1);
  // These bounds match reaching 100 km/h in 3.5 to 3 seconds: after one second 7.94 to 9.26 m/s,
  // with 0.2 to spare for the steps.
  EXPECT_GE(opponent.speed, 100 / (3.5f * 3.6f) - 0.2f);
  EXPECT_LE(opponent.speed, 100 / (3 * 3.6f) + 0.2f);
  EXPECT_THAT(opponent.rig->Velocity(), IsNear(race->ai->Forward() * opponent.speed, 0.01f));
}

TEST_F(RaceTest, TheClockStopsAtThePlayersFinishWhileTheOpponentRacesOn) {
  Open(AIType::F1);
  GameObject& pane = GameObject::Create("Clock");
  auto& clock = pane.Add<GameTimePane>();
  clock.timeText = &pane.AddChild("Time").Add<ui::Text>();
  clock.bgImage = &pane.AddChild("Back").Add<ui::Image>();
  run->gameTime = 12.5f;
  Step();
  EXPECT_EQ(clock.timeText->GetText(), "00:12.500") << "the time taken so far";
  race->playerFinishTrigger->SetFinish();
  run->gameTime = 14.75f;  // the opponent is still on its way
  Step();
  EXPECT_EQ(clock.timeText->GetText(), "00:12.500");
}

}  // namespace
}  // namespace carbox

namespace carbox {
namespace {

TEST_F(TestMenuTest, ThePageKeepsItsChoiceForTheSameKindShowsTheLevelsSettingsAndCoversWhatCannotStart) {
  content::RegisterContent();
  auto& catalogue = Spawn<LevelDataManager>();
  // Three crash levels, one race and one jump, so the unit counts below show that the page lists
  // only the kind asked for.
  for (const char* id : {"Crash_01", "Crash_02", "Crash_03", "Race_01", "Jump_01"})
    catalogue.testLevelDataList.push_back(content::FindLevel(id));
  auto& menu = Spawn<MenuCanvas>();
  content::AddCarTestPage(menu, canvas);
  CarTestPanel& page = *menu.carTestPanel;
  const auto shown = [&](std::string_view name) { return Named(name).ActiveInHierarchy(); };

  page.Show(TestModeType::Crash);
  RunFor(1);
  ASSERT_EQ(page.unitList.size(), 3u);
  EXPECT_EQ(page.currentSelectUnit.Get(), page.unitList[0].Get());
  EXPECT_TRUE(shown("OverlapSetting"));
  EXPECT_FALSE(shown("OpponentSetting"));
  EXPECT_FALSE(shown("StartLockPane"));
  page.SelectLevel(1);
  page.Show(TestModeType::Crash);
  EXPECT_EQ(page.currentSelectUnit.Get(), page.unitList[1].Get()) << "the same kind keeps the choice";
  EXPECT_TRUE(shown("ObstacleSetting"));

  page.SelectLevel(2);
  EXPECT_TRUE(shown("StartLockPane"));
  EXPECT_TRUE(shown("SettingLockPane"));
  EXPECT_EQ(page.startLockText->GetText(), "拥有2辆车解锁");
  const int energy = PlayerEnergyDataManager::PlayerEnergy();
  page.StartButton();  // as a key or a script might, past the cover
  // Long enough for a start that works with a delay to show itself.
  RunFor(3);
  EXPECT_EQ(PlayerEnergyDataManager::PlayerEnergy(), energy) << "a locked level was paid for";
  EXPECT_EQ(LevelDataManager::currentLevelData, nullptr);

  page.Show(TestModeType::LineSpeed);
  RunFor(1);
  ASSERT_EQ(page.unitList.size(), 1u);
  // Changing the kind drops the earlier choice and selects the first unit again.
  EXPECT_EQ(page.currentSelectUnit.Get(), page.unitList[0].Get());
  EXPECT_TRUE(shown("OpponentSetting"));
  EXPECT_TRUE(shown("DistanceSetting"));
  EXPECT_FALSE(shown("OverlapSetting"));
  EXPECT_FALSE(shown("StartLockPane"));

  // There is only one race level, so index 5 has none behind it and the page covers the start with
  // a text of its own.
  page.SelectLevel(5);
  EXPECT_TRUE(shown("StartLockPane"));
  EXPECT_EQ(page.startLockText->GetText(), "敬请期待");
}

}  // namespace
}  // namespace carbox
