/*
 * Plays whole sessions through a Player: menu, level, result screen, and often a restart or a
 * second run. Outcomes are read from stored prefs, the live state and the texts on screen. Prefs
 * that a test depends on are stored before the menu is entered, and a race is driven only after
 * the green light. Each test has a Player of its own, so the sums it expects start from what it
 * stored itself or from a fresh player.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "support/chauffeur.h"
#include "support/journey_steps.h"

namespace carbox {
namespace {

// Given to the game as its clock with --now, so that stored times can be compared with a known
// start.
constexpr const char* kNow = "2026-03-06T20:30:00";

/// The text of the first button whose text begins with `start`, or empty.
std::string ButtonText(Player& player, const std::string& start) {
  for (const Json& button : player.Run("buttons")["buttons"].Items())
    if (auto text = button["text"].As<std::string>(); text.starts_with(start)) return text;
  return "";
}

float EngineHealth(Player& player) { return player.State()["car"]["engineHealth"].As<float>(); }
float TimeScale(Player& player) { return player.State()["timeScale"].As<float>(); }

void Drive(Player& player, const Json& level, DrivingStyle style) {
  Chauffeur chauffeur(player);
  // The run ends as soon as the success text shows, so a caller can go straight on to the result
  // screen.
  chauffeur.Drive(Chauffeur::RouteOf(level), style, 60, [&] { return player.Sees("挑战成功"); });
}

TEST(FirstRunJourney, TheFirstParkingLevelCostsEnergyPaysAndOpensTheNext) {
  // HavePrivacty is not stored here, so EnterMenu has to bring a fresh player through.
  Player player;
  EnterMenu(player);
  StartGridLevel(player, /*parking=*/true, 1);
  player.Step(0.3f);
  EXPECT_EQ(player.Pref("PlayerEnergy").As<int>(), 9);

  player.UntilScene("CityScene");
  // While the fly-through hides the controls, the keys that press them do nothing.
  player.Step(0.5f);
  // Read before the key goes down: 1.5 seconds of "w" may shift the car by less than 0.1.
  const float startZ = player.State()["car"]["position"][2].As<float>();
  player.Press("w", 1.5f);
  EXPECT_NEAR(player.State()["car"]["position"][2].As<float>(), startZ, 0.1f);
  bool sawLights = false;
  // Looks every 0.1 seconds, for 10 seconds at most, because the moment at which the lights appear
  // is not fixed.
  for (int glance = 0; glance < 100 && !sawLights; ++glance) {
    sawLights = !player.Find("StartTimePane").empty();
    player.Step(0.1f);
  }
  EXPECT_TRUE(sawLights);
  WaitForGreenLight(player);
  Drive(player, Json::LoadAsset("levels/parking/Park_01.json"),
        {.cruiseKmh = 30, .cornerGrip = 2.5f, .lookAhead = 0.55f, .stopAtEnd = true});
  player.Until("挑战成功", 6);
  EXPECT_EQ(EngineHealth(player), 1);
  const Json level = Json::LoadAsset("levels/parking/Park_01.json");
  // A fresh player has no money, so the whole balance is this level's reward.
  EXPECT_EQ(player.Pref("PlayerMoney").As<int>(), level["moneyReward"].As<int>());
  EXPECT_EQ(player.Pref("PlayerKey").As<int>(), 3) << "for the cup";
  EXPECT_EQ(player.Pref("ParkingLevelPassed").As<int>(), 1);

  player.Tap("@NextButton");
  player.UntilScene("MenuScene");
  player.Until("02", 10);
  // A passed level shows its best time, and only the current one ends in its energy price. Level
  // 03 must lack that price, which shows that just one level was opened.
  EXPECT_THAT(ButtonText(player, "01"), testing::HasSubstr("最短用时"));
  EXPECT_THAT(ButtonText(player, "02"), testing::EndsWith(" 1")) << "the next level is the current one, at 1 energy";
  EXPECT_THAT(ButtonText(player, "03"), testing::Not(testing::EndsWith(" 1")));
}

TEST(FirstRunJourney, ACupPaysItsKeysOnlyTheFirstTimeAndThenShowsThemCollected) {
  const Json level = Json::LoadAsset("levels/parking/Park_01.json");
  const DrivingStyle parking{.cruiseKmh = 30, .cornerGrip = 2.5f, .lookAhead = 0.55f, .stopAtEnd = true};
  Player player;
  player.StorePref("HavePrivacty", 1);
  EnterMenu(player);
  StartGridLevel(player, /*parking=*/true, 1);
  WaitForGreenLight(player);
  Drive(player, level, parking);
  player.Until("挑战成功", 6);
  EXPECT_EQ(player.Pref("PlayerKey").As<int>(), 3);

  player.Tap("@ReplayButton");
  WaitForGreenLight(player);
  Drive(player, level, parking);
  player.Until("挑战成功", 6);
  player.Until("已领取", 3);
  EXPECT_EQ(player.Pref("PlayerKey").As<int>(), 3) << "the cup's keys come once";
  EXPECT_EQ(player.Pref("PlayerMoney").As<int>(), 2 * level["moneyReward"].As<int>()) << "the money every time";
  // The start and the replay cost 1 each: 9 is left after the first, as in the test above, and 8
  // after the second.
  EXPECT_EQ(player.Pref("PlayerEnergy").As<int>(), 8);
}

TEST(TimedJourney, ATimeOutOffersOneReviveForTwoKeysAndTheSecondEndsTheRun) {
  Player player;
  player.StorePref("HavePrivacty", 1);
  // Five keys would pay for two revives at 2 each, so the missing second offer cannot be put down
  // to a lack of keys.
  player.StorePref("PlayerKey", 5);
  EnterMenu(player);
  StartGridLevel(player, /*parking=*/false, 1);
  WaitForGreenLight(player);
  player.Until("时间到！", 70);
  player.Until("立即复活", 5);
  EXPECT_EQ(ButtonText(player, "立即复活"), "立即复活 2");
  // A video closed before its end revives nothing, and the game stays paused.
  player.Tap("@VideoButton");
  player.Until("秒后获得奖励", 5);
  player.Tap("@AdCloseButton");
  player.Step(1);
  // The time scale is held near zero while the offer is open. The key button must still work,
  // since the abandoned video did not use up the revive.
  EXPECT_LT(TimeScale(player), 0.001);
  EXPECT_TRUE(player.CanTap("@CoinButton"));
  player.Tap("@CoinButton");
  player.Step(0.5f);
  EXPECT_EQ(player.Pref("PlayerKey").As<int>(), 3);

  // Half the level's time again, after the lights.
  player.Until("00:29.9", 10);
  // The new time is already on the clock but must not run yet: 30 seconds, half of the 01:00.000
  // that this level starts with.
  EXPECT_LT(TimeScale(player), 0.001) << "the game waits for the lights";
  WaitForGreenLight(player);
  EXPECT_EQ(TimeScale(player), 1);
  player.Until("时间到！", 40);
  player.Until("挑战失败", 8);
  // The second time-out leads straight to the failure screen, with no key button and the 3 keys
  // untouched.
  EXPECT_FALSE(player.CanTap("@CoinButton"));
  EXPECT_EQ(player.Pref("PlayerKey").As<int>(), 3);
  EXPECT_EQ(player.Pref("TimeLevelPassed").Or(0), 0);
}

TEST(TimedJourney, ThePauseScreenHoldsTheGameThroughTheGreenLight) {
  Player player;
  player.StorePref("HavePrivacty", 1);
  EnterMenu(player);
  StartGridLevel(player, /*parking=*/false, 1);
  player.UntilScene("CityScene");
  player.Step(1);
  // Waits up to 10 seconds for the fly-through camera to go, so that the pause below falls into
  // the countdown.
  for (int glance = 0; glance < 100 && !player.Find("MovieCameraController").empty(); ++glance) player.Step(0.1f);
  player.Step(1.2f);  // the lights have come down and count
  player.Tap("@PauseButton");
  // Long enough for the lights to finish behind the pause screen. Their green must not set the
  // time scale back to 1 while it is open.
  player.Step(6);
  EXPECT_LT(TimeScale(player), 0.001);
  EXPECT_TRUE(player.Sees("游戏暂停"));
  player.Tap("@CloseButton");
  player.Step(1);
  EXPECT_EQ(TimeScale(player), 1);
  EXPECT_FALSE(player.Sees("01:00.000")) << "the lights went green during the pause, and the clock runs";
}

/// Into free roam, then flat out up the avenue, across the ring highway and into its middle barrier, until the revive
/// is offered. Traffic is off, so the avenue is clear all the way.
void WreckOnTheHighwayBarrier(Player& player) {
  EnterFreeRoam(player);
  player.Step(4);
  player.Run("axis throttle 1");
  player.Run("key \"Left Shift\" down");
  player.Until("车辆损毁！", 60);
  // Both inputs stay in force until released, so without these two lines a revived car would set
  // off again at full throttle.
  player.Run("axis throttle 0");
  player.Run("key \"Left Shift\" up");
}

TEST(WreckJourney, ACarWreckedOnTheHighwayBarrierIsRepairedByARevive) {
  Player player({"--set", "traffic.on=false"});
  WreckOnTheHighwayBarrier(player);
  // Shows that the car really was wrecked, so that the health above 0.99 further down can only
  // come from the revive.
  EXPECT_LT(EngineHealth(player), 0.1);
  player.Until("免费复活", 8);
  player.Tap("@VideoButton");
  WatchVideo(player);
  player.Step(1);
  EXPECT_GT(EngineHealth(player), 0.99) << "repaired, and dropped back onto its wheels";
  EXPECT_FALSE(player.Sees("免费复活"));
  EXPECT_EQ(TimeScale(player), 1);
  EXPECT_TRUE(player.CanTap("@GasButton"));
}

TEST(FreeRoamJourney, ADeclinedReviveEndsTheDriveAsWonPaysTheLevelsRewardAndLeadsBackToTheMenu) {
  Player player({"--set", "traffic.on=false"});
  WreckOnTheHighwayBarrier(player);
  player.Until("免费复活", 8);
  player.Tap("放弃");
  player.Until("本局结束", 5);
  // Free roam ends with a result but has no next level to offer.
  EXPECT_FALSE(player.CanTap("@NextButton"));
  EXPECT_EQ(player.Pref("PlayerMoney").Or(0), Json::LoadAsset("levels/free/Free.json")["moneyReward"].As<int>());
  player.Tap("@MenuButton");
  player.UntilScene("MenuScene");
}

TEST(DriftJourney, ADriftRunScoresPaysForEachPointAndKeepsItsBest) {
  Player player;
  player.StorePref("HavePrivacty", 1);
  EnterMenu(player);
  player.Tap("@StartButton");
  player.Tap("@DriftModeButton");
  WaitForGreenLight(player);
  // Round the drift circle with the tail out.
  player.Run("axis throttle 1");
  // The throttle stays down throughout: speed first, then full steering with a short press of
  // Space to break the tail loose, then five seconds of sliding.
  player.Step(2.5f);
  player.Run("axis steer 1");
  player.Press("Space", 0.4f);
  player.Step(5);
  player.Run("axis throttle 0");
  player.Run("axis steer 0");
  // Stops the car, then lets the run end by itself.
  player.Run("axis brake 1");
  player.Step(2);
  player.Run("axis brake 0");
  player.Until("本局结束", 100);
  player.Step(1);
  const int best = player.Pref("BestScoreDrift_01").Or(0);
  // A score well above zero keeps the payment check below from passing as 0 equals 0.
  EXPECT_GT(best, 50);
  // The reward in the level file is paid per point, so a score of 60 would bring 60 times
  // moneyReward.
  EXPECT_EQ(player.Pref("PlayerMoney").As<int>(),
            Json::LoadAsset("levels/drift/Drift_01.json")["moneyReward"].As<int>() * best);

  // A worse run keeps the best.
  player.Tap("@ReplayButton");
  WaitForGreenLight(player);
  // Nobody drives this time, so the run scores less than the first and must leave the stored best
  // alone.
  player.Until("本局结束", 100);
  player.Step(1);
  EXPECT_EQ(player.Pref("BestScoreDrift_01").As<int>(), best);
  player.Tap("@MenuButton");
  player.UntilScene("MenuScene");
}

TEST(FreeRoamJourney, ACollectedKeyStaysCollectedAfterARestart) {
  Player player;
  EnterFreeRoam(player);
  player.Until("已收集 0/20", 10);
  player.Step(2);
  // A straight line along x = 5.7 that passes through one key.
  Chauffeur(player).Drive({{5.7f, -178}, {5.7f, -140}}, {.cruiseKmh = 30});
  player.Until("已收集 1/20", 5);
  EXPECT_EQ(player.Pref("PlayerKey").As<int>(), 1);
  // 20 keys less the one collected. After the restart the count must again be 19, and PlayerKey
  // still 1, so the key is neither put back nor paid twice.
  EXPECT_EQ(player.Find("LevelKeyUnit").size(), 19u);

  player.Quit();
  EnterMenu(player);
  player.Tap("@StartButton");
  player.Tap("@FreeModeButton");
  player.UntilScene("CityScene");
  player.Until("已收集 1/20", 10);
  EXPECT_EQ(player.Find("LevelKeyUnit").size(), 19u);
  EXPECT_EQ(player.Pref("PlayerKey").As<int>(), 1);
}

TEST(EnergyJourney, AtNoEnergyAVideoTopsItUp) {
  Player player({"--now", kNow});
  player.StorePref("HavePrivacty", 1);
  player.StorePref("PlayerEnergy", 0);
  // Set ten minutes past the starting clock, far longer than the test plays, so the 5 energy found
  // later comes from the video.
  player.StorePref("EnergyNextAddTime", std::to_string(DateTime::Parse(kNow)->ToSeconds() + 600));
  EnterMenu(player);
  player.Tap("@StartButton");
  player.Tap("@DriftModeButton");
  player.Step(0.6f);
  // With no energy the mode does not start. A prompt comes up instead, and its button leads to the
  // refill.
  player.Tap("前往");
  player.Until("补充能量", 2);
  player.Tap("@VideoButton");
  WatchVideo(player);
  player.Until("恭喜，获得能量加5", 3);
  Confirm(player);
  EXPECT_EQ(player.Pref("PlayerEnergy").As<int>(), 5);

  player.Tap("@DriftModeButton");
  player.UntilScene("CityScene");
  // The top-up can be spent at once: entering the level takes 1 of the 5.
  EXPECT_EQ(player.Pref("PlayerEnergy").As<int>(), 4);
}

TEST(GiftJourney, TheLadderPaysItsFiveStepsAndThenWaitsSixHours) {
  Player player({"--now", kNow});
  player.StorePref("HavePrivacty", 1);
  EnterMenu(player);
  player.Tap("@onShowReceive");
  const std::vector<int> paid = GiftAmounts();
  int money = 0;
  for (int step = 0; step < 5; ++step) {
    if (step > 0) player.Tap("@VideoButton");  // the first starts by itself
    WatchVideo(player);
    // The first four steps pay money and share one message. The fifth pays 10 keys under its own
    // text and leaves the money as it was.
    player.Until(step < 4 ? "领取成功" : "恭喜获得10钥匙", 3);
    Confirm(player);
    if (step < 4) money += paid[step];
    // Checked after every step against the running sum, so a wrong payment is reported at the step
    // that made it.
    EXPECT_EQ(player.Pref("PlayerMoney").Or(0), money) << "step " << step;
    EXPECT_EQ(player.Pref("curReceiveAwardState" + std::to_string(step)).As<int>(), 2);
  }
  EXPECT_EQ(player.Pref("PlayerKey").As<int>(), 10);
  // Six hours from the first claim, which the game's clock made a few seconds after it started.
  const int64_t reset = std::stoll(player.Pref("awardCdTime").As<std::string>());
  // 21600 seconds are six hours. The 60 seconds of tolerance cover the play time before the first
  // claim.
  EXPECT_NEAR(reset - DateTime::Parse(kNow)->ToSeconds(), 21600, 60);
  EXPECT_FALSE(player.CanTap("@VideoButton"));
  // Matches any countdown from 05:50 to 05:59, so the seconds spent on the videos do not matter.
  player.Until("重置倒计时:05:5", 2);
}

}  // namespace
}  // namespace carbox
