#include <gmock/gmock.h>

#include <regex>

#include "engine/core/json.h"
#include "engine/math/shapes.h"
#include "support/journey_steps.h"

namespace carbox {
namespace {

constexpr float kFrame = 1.f / 60;

void OpenTestMenu(Player& player, const std::string& kind) {
  player.Tap("@StartButton");
  player.Tap("@TestModeButton");
  player.Tap(kind);
  player.Step(1);
}

void Choose(Player& player, const std::string& dropdown, const std::string& option) {
  player.Tap(dropdown);
  player.Step(0.4f);
  player.Tap(option);
  player.Step(0.3f);
}

float Kmh(Player& player) { return player.State()["car"]["kmh"].As<float>(); }
float TimeScale(Player& player) { return player.State()["timeScale"].As<float>(); }

Vec3 ToVec3(const Json& json) { return {json[0].As<float>(), json[1].As<float>(), json[2].As<float>()}; }

/// The car's position and heading.
struct CarPose {
  Vec3 position;
  float yaw = 0;

  /// A world point in the car's frame.
  Vec3 Local(Vec3 world) const { return Inverse(Euler(0, yaw, 0)) * (world - position); }
};

CarPose CarNow(Player& player) {
  const Json car = player.State()["car"];
  return {ToVec3(car["position"]), car["yaw"].As<float>()};
}

/// Every limb of every dummy by name, in seating order.
std::vector<std::pair<std::string, Vec3>> Limbs(Player& player) {
  static const std::set<std::string> kNames = {"Pelvis",   "Spine",  "Head",  "UpperArmL", "ForearmL", "UpperArmR",
                                               "ForearmR", "ThighL", "ShinL", "ThighR",    "ShinR"};
  std::vector<std::pair<std::string, Vec3>> limbs;
  for (const Json& body : player.Find("Rigidbody"))
    if (const auto name = body["name"].As<std::string>(); kNames.contains(name))
      limbs.emplace_back(name, ToVec3(body["position"]));
  return limbs;
}

std::vector<Vec3> LimbsNamed(Player& player, const std::string& name) {
  std::vector<Vec3> found;
  for (const auto& [each, position] : Limbs(player))
    if (each == name) found.push_back(position);
  return found;
}

/// Each dummy is in one piece: every neck and hip joint is where its body holds it.
void ExpectWhole(Player& player) {
  const auto heads = LimbsNamed(player, "Head"), spines = LimbsNamed(player, "Spine");
  const auto pelvises = LimbsNamed(player, "Pelvis");
  ASSERT_EQ(heads.size(), spines.size());
  for (size_t i = 0; i < heads.size(); ++i) {
    EXPECT_NEAR(Distance(heads[i], spines[i]), 0.5f, 0.05f);
    EXPECT_NEAR(Distance(spines[i], pelvises[i]), 0.15f, 0.05f);
  }
}

/// Plays from the tap on "开始测试" to the result; gives the fastest speed before time slowed.
float RunCrash(Player& player) {
  player.Until("开始测试", 30);
  player.Tap("开始测试");
  float fastest = 0;
  for (float t = 0; t < 30 && TimeScale(player) > 0.5f && !player.Sees("完成"); t += 0.1f) {
    fastest = std::max(fastest, Kmh(player));
    player.Step(0.1f);
  }
  player.Until("完成", 12);
  return fastest;
}

TEST(TestModesJourney, ACrashTestWithTwoDummiesIsPaidWaitsPushesSlowsAndEndsInAResultAndAReplay) {
  Player player;
  player.StorePref("PlayerEnergy", 10);
  EnterMenu(player);
  OpenTestMenu(player, "@CrashTestButton");
  Choose(player, "@RagdollSettingDropdown", "2 个");
  // A second press while the first is on its way is neither charged nor marked.
  player.Tap("@StartButton");
  player.Tap("@StartButton");
  int marks = 0;
  for (const Json& text : player.Run("texts")["texts"].Items()) marks += text["text"].As<std::string>() == "-2";
  EXPECT_EQ(marks, 1);
  player.UntilScene("CrashRoomScene");
  player.Until("开始测试");
  EXPECT_EQ(player.Pref("PlayerEnergy").As<int>(), 8);

  // Nothing moves until the player is ready.
  player.Step(3);
  EXPECT_LT(TimeScale(player), 0.001f);
  EXPECT_LT(Kmh(player), 1);
  ASSERT_EQ(player.Find("RagdollController").size(), 2u);
  player.Tap("开始测试");
  player.Step(1);
  const CarPose seated = CarNow(player);
  const std::vector<Vec3> headsBefore = LimbsNamed(player, "Head");
  ASSERT_EQ(headsBefore.size(), 2u);

  float fastest = 0;
  for (float t = 0; t < 20 && TimeScale(player) > 0.5f; t += kFrame) {
    fastest = std::max(fastest, Kmh(player));
    player.Step(kFrame);
  }
  EXPECT_NEAR(fastest, 64, 3) << "the zone pushes the car to the test speed";
  ASSERT_NEAR(TimeScale(player), 0.1f, 1e-4f);

  // Slow, and smooth: the car moves in every frame, not only in the frames with a physics step.
  std::vector<float> moves;
  Vec3 last = CarNow(player).position;
  for (int frame = 0; frame < 12; ++frame) {
    player.Step(kFrame);
    const Vec3 now = CarNow(player).position;
    moves.push_back(Distance(now, last));
    last = now;
  }
  for (const float move : moves) EXPECT_GT(move, 0.005f);
  EXPECT_LT(*std::max_element(moves.begin(), moves.end()), 3 * *std::min_element(moves.begin(), moves.end()));

  // The view has come round beside the car by the time that its nose meets the barrier.
  float slow = 12 * kFrame;
  std::optional<Vec3> view;
  for (; slow < 8 && TimeScale(player) < 0.5f; slow += kFrame) {
    player.Step(kFrame);
    if (!view && Kmh(player) < 20) view = CarNow(player).Local(ToVec3(player.Find("Camera").at(0)["position"]));
  }
  EXPECT_NEAR(slow, 5, 0.1f) << "real seconds of slow motion";
  ASSERT_TRUE(view) << "the car never met the barrier";
  EXPECT_GT(std::abs(view->x), 3) << "beside the car";
  EXPECT_GT(view->z, 0) << "ahead of its middle, not behind it";
  player.Until("正面碰撞 完成", 1);
  EXPECT_LT(player.State()["car"]["engineHealth"].As<float>(), 0.95f) << "the nose took the blow";
  // What the test measured, and what it ran with.
  for (const char* shown : {"测试速度", "64 km/h", "车辆损伤", "发动机", "重叠率 100%  ·  假人 2 个"})
    EXPECT_TRUE(player.Sees(shown)) << shown;
  const std::vector<Player::ShownText> shown = player.Texts();
  const auto damage = std::ranges::find(shown, "车辆损伤", &Player::ShownText::text);
  ASSERT_TRUE(damage != shown.end() && std::next(damage) != shown.end()) << "no damage shown";
  EXPECT_GT(std::stoi(std::next(damage)->text), 5) << "the car took no damage";

  // The dummies were thrown forward and then slumped, and stayed in one piece.
  player.Step(4);
  const CarPose crashed = CarNow(player);
  const std::vector<Vec3> headsAfter = LimbsNamed(player, "Head");
  ASSERT_EQ(headsAfter.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const Vec3 moved = crashed.Local(headsAfter[i]) - seated.Local(headsBefore[i]);
    EXPECT_GT(Length(moved), 0.05f) << "dummy " << i << " sits as before";
    EXPECT_LT(Length(moved), 0.8f) << "dummy " << i << " has flown off";
  }
  ExpectWhole(player);

  EXPECT_TRUE(player.CanTap("@MenuButton"));
  player.Tap("@ReplayButton");
  player.Tap("@ReplayButton");
  player.Until("开始测试", 20);
  EXPECT_EQ(player.Pref("PlayerEnergy").As<int>(), 6);
}

struct CrashLevel {
  std::string card;       ///< its name on the card
  std::string result;     ///< the title of its result
  std::string obstacles;  ///< the obstacle setting to choose, if any
};

class EveryCrash : public testing::TestWithParam<CrashLevel> {};

/// Every car, at every speed, with a full car of dummies: the test ends with the car in the hall, in one piece.
TEST_P(EveryCrash, EndsInAResultForEveryCarAndSpeedWithNothingThrownOrSunk) {
  const CrashLevel& level = GetParam();
  std::vector<std::string> cars;
  for (const Json& car : Json::LoadAsset("catalogue/cars.json").Items()) cars.push_back(car["id"].As<std::string>());

  Player player;
  for (const std::string& car : cars) player.StorePref("CarHaveBuy" + car, 1);
  for (const std::string& car : cars) {
    SCOPED_TRACE(car);
    if (&car != &cars.front()) player.Quit();
    player.StorePref("SelectCarID", car);
    player.StorePref("PlayerEnergy", 10);  // for its three runs
    EnterMenu(player);
    OpenTestMenu(player, "@CrashTestButton");
    Choose(player, "@RagdollSettingDropdown", "4 个");
    for (const char* speed : {"64 km/h", "96 km/h", "128 km/h"}) {
      SCOPED_TRACE(speed);
      player.Tap(level.card);
      Choose(player, "@SpeedSettingDropdown", speed);
      if (!level.obstacles.empty()) Choose(player, "@ObstacleSettingDropdown", level.obstacles);
      player.Tap("@StartButton");
      player.UntilScene("CrashRoomScene");
      RunCrash(player);
      EXPECT_TRUE(player.Sees(level.result));
      int barrels = 0;
      for (const Json& body : player.Find("Rigidbody")) barrels += body["name"].As<std::string>() == "Barrel";
      EXPECT_EQ(barrels, level.obstacles.empty() ? 0 : 2);

      const CarPose car = CarNow(player);
      EXPECT_GT(car.position.y, -0.3f) << "the car sank through the floor";
      EXPECT_LT(std::abs(car.position.x), 30);
      EXPECT_LT(Kmh(player), 150) << "the car was thrown";
      const auto limbs = Limbs(player);
      EXPECT_EQ(limbs.size(), 11u * player.Find("RagdollController").size());
      for (const auto& [name, position] : limbs)
        EXPECT_LT(Distance(position, car.position), 3) << name << " was thrown out of the car";
      player.Tap("@MenuButton");
      player.UntilScene("MenuScene");
      player.Step(2);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryCrash,
                         testing::Values(CrashLevel{"正面碰撞", "正面碰撞 完成"},
                                         CrashLevel{"迎面来车", "迎面来车 完成"},
                                         CrashLevel{"侧面撞击", "侧面撞击 完成"},
                                         CrashLevel{"迎面来车", "迎面来车 完成", "2 个"}),
                         [](const auto& info) { return std::to_string(info.index); });

/// The two times on the race's result, the player's first.
std::vector<std::string> ShownTimes(Player& player) {
  static const std::regex kTime(R"(\d\d:\d\d\.\d\d\d)");
  std::vector<std::string> times;
  for (const Json& text : player.Run("texts")["texts"].Items())
    if (const auto shown = text["text"].As<std::string>(); std::regex_match(shown, kTime)) times.push_back(shown);
  return times;
}

float Seconds(const std::string& time) { return std::stof(time.substr(0, 2)) * 60 + std::stof(time.substr(3)); }

/// From the menu to the result, flat out.
std::vector<std::string> Race(Player& player) {
  player.Tap("@StartButton");
  player.UntilScene("CarTestScene");
  WaitForGreenLight(player);
  player.Run("key W down");
  player.Until("比赛结束", 60);
  player.Run("key W up");
  player.Step(1);
  return ShownTimes(player);
}

TEST(TestModesJourney, A400MetreRaceShowsBothTimesAgainstEachOpponentAndKeepsTheBestForItsDistance) {
  Player player;
  player.StorePref("PlayerEnergy", 10);
  EnterMenu(player);
  OpenTestMenu(player, "@LineSpeedButton");
  float best = 1e9f;
  for (const char* opponent : {"摩托车", "方程式赛车", "战斗机"}) {
    SCOPED_TRACE(opponent);
    Choose(player, "@OpponentSettingDropdown", opponent);
    const std::vector<std::string> times = Race(player);
    ASSERT_EQ(times.size(), 2u) << "the player's and the opponent's";
    EXPECT_TRUE(player.Sees("胜"));
    best = std::min(best, Seconds(times[0]));
    EXPECT_NEAR(player.Pref("BestTimeRace_01Distance400").As<float>(), best, 0.001f);
    player.Tap("@MenuButton");
    player.UntilScene("MenuScene");
    player.Until("直线竞速");
  }

  // Alone over another distance: the time and the best for that distance, which is kept apart.
  Choose(player, "@OpponentSettingDropdown", "无对手");
  Choose(player, "@DistanceSettingDropdown", "200 米");
  const std::vector<std::string> alone = Race(player);
  ASSERT_EQ(alone.size(), 2u) << "this time and the best";
  EXPECT_EQ(alone[0], alone[1]);
  EXPECT_LT(Seconds(alone[0]), best);
  EXPECT_NEAR(player.Pref("BestTimeRace_01Distance200").As<float>(), Seconds(alone[0]), 0.001f);
  EXPECT_NEAR(player.Pref("BestTimeRace_01Distance400").As<float>(), best, 0.001f);
}

/// Where each text that reads `words` is on screen, in drawing order.
std::vector<Rect> TextRects(Player& player, const std::string& words) {
  std::vector<Rect> found;
  for (const Player::ShownText& text : player.Texts())
    if (text.text == words) found.push_back(text.rect);
  return found;
}

bool Inside(const Rect& inner, const Rect& outer) { return outer.Intersection(inner) == inner; }

TEST(TestModesJourney, ALockedTestLevelTakesNoPressOnItsStartOrSettingsAndChargesNothing) {
  Player player;
  EnterMenu(player);
  OpenTestMenu(player, "@CrashTestButton");
  const std::vector<Rect> starts = player.ButtonsNamed("StartButton");
  ASSERT_FALSE(starts.empty());
  const Rect start = starts.back();
  const Rect dummies = TextRects(player, "不放假人").at(0);
  player.Tap("侧面撞击");
  player.Step(0.5f);

  EXPECT_FALSE(player.CanTap("@StartButton"));
  EXPECT_FALSE(player.CanTap("@RagdollSettingDropdown"));
  EXPECT_FALSE(player.CanTap("@SpeedSettingDropdown"));
  // The start's cover says what unlocks the level, whole and within the cover.
  const std::vector<Rect> locks = TextRects(player, "拥有2辆车解锁");
  ASSERT_EQ(locks.size(), 2u) << "on the card and on the start";
  EXPECT_TRUE(Inside(locks[1], start));
  EXPECT_LT(locks[1].Width(), start.Width() - 60) << "the lock's words crowd the cover";

  // Pressed where the start button is, and on a drop-down: nothing opens, starts or is paid.
  for (const Vec2& at : {start.Center(), dummies.Center()}) {
    player.Run(fmt::format("pointer down {} {}", at.x, at.y));
    player.Run(fmt::format("pointer up {} {}", at.x, at.y));
  }
  player.Step(3);
  EXPECT_FALSE(player.Sees("1 个")) << "the dummies' list opened";
  EXPECT_EQ(player.State()["scene"].As<std::string>(), "MenuScene");
  EXPECT_TRUE(player.Pref("PlayerEnergy").IsNull() || player.Pref("PlayerEnergy").As<int>() == 10);
  EXPECT_THAT(player.Log(), testing::Not(testing::HasSubstr("level Crash_03 started")));

  // An open level takes them again.
  player.Tap("正面碰撞");
  player.Step(0.5f);
  EXPECT_TRUE(player.CanTap("@StartButton"));
  EXPECT_TRUE(player.CanTap("@RagdollSettingDropdown"));
}

TEST(TestModesJourney, WhileATestWaitsForThePlayerTheCarStandsOnItsWheelsAtItsOwnStart) {
  Player player;
  player.StorePref("CarHaveBuypebble", 1);  // a second car opens the side impact, whose car waits 100 m down the hall
  EnterMenu(player);
  OpenTestMenu(player, "@CrashTestButton");
  player.Tap("侧面撞击");
  Choose(player, "@RagdollSettingDropdown", "1 个");
  player.Tap("@StartButton");
  player.UntilScene("CrashRoomScene");
  player.Until("开始测试");
  player.Step(4);
  ASSERT_LT(TimeScale(player), 0.001f) << "the test waits";

  const CarPose waiting = CarNow(player);
  EXPECT_NEAR(waiting.position.z, 100, 0.5f);
  EXPECT_NEAR(waiting.position.x, 0, 0.5f);
  const std::vector<Json> wheels = player.Find("WheelCollider");
  ASSERT_EQ(wheels.size(), 4u) << "the wheels are on, and read as sound";
  for (const Json& wheel : wheels) EXPECT_LT(std::abs(ToVec3(wheel["position"]).y - 0.35f), 0.2f) << "on the floor";
  EXPECT_EQ(LimbsNamed(player, "Head").size(), 1u);

  // It stays there until the player is ready, and the test then runs as ever.
  player.Step(3);
  EXPECT_LT(Distance(CarNow(player).position, waiting.position), 0.01f);
  RunCrash(player);
  EXPECT_TRUE(player.Sees("侧面撞击 完成"));
}

TEST(TestModesJourney, ATestIsRefusedForWantOfEnergyAndTakesTheLastTwo) {
  Player player;
  player.StorePref("PlayerEnergy", 1);
  player.StorePref("EnergyNextAddTime", std::string("99999999999"));  // no refill comes in time
  EnterMenu(player);
  OpenTestMenu(player, "@JumpButton");
  player.Tap("@StartButton");
  player.Until("能量不足", 3);
  player.Tap("放弃");
  player.Step(3);
  EXPECT_EQ(player.State()["scene"].As<std::string>(), "MenuScene");
  EXPECT_EQ(player.Pref("PlayerEnergy").As<int>(), 1);

  player.Quit();
  player.StorePref("PlayerEnergy", 2);
  EnterMenu(player);
  OpenTestMenu(player, "@JumpButton");
  player.Tap("@StartButton");
  player.UntilScene("CarTestScene");
  EXPECT_EQ(player.Pref("PlayerEnergy").As<int>(), 0);
}

TEST(TestModesJourney, TheJumpShowsItsHeightInMetresOnTheWayAndAtTheEnd) {
  Player player;
  EnterMenu(player);
  OpenTestMenu(player, "@JumpButton");
  player.Tap("@StartButton");
  player.UntilScene("CarTestScene");
  player.Step(2);
  player.Run("key W down");
  player.Run("key \"Left Shift\" down");
  for (float t = 0; t < 20 && player.Find("TestScorePane").empty(); t += 0.2f) player.Step(0.2f);
  EXPECT_FALSE(player.Find("TestScorePane").empty()) << "the height is shown from the foot of the ramp";
  player.Until("最高高度", 30);
  player.Run("key W up");
  player.Run("key \"Left Shift\" up");
  // The figure under its caption on the result.
  static const std::regex kHeight(R"((\d+) m)");
  int height = -1;
  bool captioned = false;
  for (const Json& text : player.Run("texts")["texts"].Items()) {
    std::smatch match;
    const std::string shown = text["text"].As<std::string>();
    if (shown == "最高高度") captioned = true;
    if (captioned && height < 0 && std::regex_match(shown, match, kHeight)) height = std::stoi(match[1]);
  }
  EXPECT_GE(height, 4) << "the ramp is 5 m high";
  EXPECT_LE(height, 12);
  EXPECT_TRUE(player.CanTap("@ReplayButton"));
  EXPECT_TRUE(player.CanTap("@MenuButton"));
}

}  // namespace
}  // namespace carbox
