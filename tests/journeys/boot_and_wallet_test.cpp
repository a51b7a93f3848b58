/*
 * Drives the running game from boot to the menu, into free roam and onto its pause page, and
 * checks that energy, money and keys change only when they should. Each test starts its own
 * Player, stores the preferences it needs before tapping on, lets time pass in steps, and then
 * compares the screen, the stored values, the time scale or the log. Energy ties most of them
 * together: entering free roam costs one point and a replay another, so the stored starting energy
 * decides which tap is refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "engine/core/clock.h"
#include "support/journey_steps.h"
#include "support/pilot.h"

namespace carbox {
namespace {

using testing::ElementsAre;

// Also passed to the game as its clock, so that due times worked out from it here mean the same
// there.
constexpr const char* kNow = "2026-03-06T20:30:00";
constexpr const char* kEnergyShortage = "抱歉，您的能量不足，是否前往商店获得";

/// The texts of the wallet bar, from left to right.
std::vector<std::string> WalletTexts(Player& player) {
  std::vector<std::pair<float, std::string>> found;
  for (const Json& each : player.Run("texts")["texts"].Items()) {
    const std::vector<Json> rect = each["rect"].Items();
    // The bar is picked out by position alone: the top 80 units, right of x = 640. A text moved
    // across either bound changes the count that the tests expect.
    if (rect[1].As<float>() < 80 && rect[0].As<float>() > 640) found.emplace_back(rect[0].As<float>(), each["text"].As<std::string>());
  }
  // Pairs sort by x first, which gives the left-to-right order whatever order the texts were
  // listed in.
  std::sort(found.begin(), found.end());
  std::vector<std::string> texts;
  for (auto& [x, text] : found) texts.push_back(text);
  return texts;
}

/// The on-screen rectangle of the first visible text that contains `part`, as {x, y, width, height}.
std::vector<float> RectOf(Player& player, const std::string& part) {
  for (const Json& each : player.Run("texts")["texts"].Items())
    if (each["text"].As<std::string>().find(part) != std::string::npos) {
      std::vector<float> rect;
      for (const Json& number : each["rect"].Items()) rect.push_back(number.As<float>());
      return rect;
    }
  // Empty when no text matches, so callers check the size before indexing.
  return {};
}

/// Energy with its next point ten minutes away; the game must run at `kNow`.
void StoreEnergy(Player& player, int energy) {
  player.StorePref("PlayerEnergy", energy);
  // Keeps a refill from falling due during a short test, which would otherwise blur the expected
  // balances.
  player.StorePref("EnergyNextAddTime", std::to_string(DateTime::Parse(kNow)->ToSeconds() + 600));
}

constexpr const char* kLeftFreeRoam = "Analytics: level Free finished";

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

/// Past the consent, to the page of modes.
void ToModes(Player& player) {
  player.StorePref("HavePrivacty", 1);
  player.Tap("@StartButton", 30);
}

/// Into free roam, and onto its pause page.
void PauseInFreeRoam(Player& player) {
  ToModes(player);
  player.Tap("@FreeModeButton");
  player.Tap("@PauseButton", 30);
}

TEST(BootJourney, AFreshDataFolderBootsThroughTheTransitionToAFullWallet) {
  Player player;
  player.Until("加载中", 10);
  bool sawProgress = false;
  for (const Json& each : player.Run("texts")["texts"].Items())
    sawProgress |= std::regex_match(each["text"].As<std::string>(), std::regex(R"(加载中 \d+\.\d%（不消耗流量）)"));
  // One matching text is enough, but the pattern must cover the whole of it, decimal and note
  // included.
  EXPECT_TRUE(sawProgress);

  // Consent is not stored here, unlike in the other tests, so it has to be tapped.
  player.Tap("同意", 30);
  player.UntilScene("MenuScene");
  player.Step(1);
  EXPECT_THAT(WalletTexts(player), ElementsAre("0", "0", "10/10", "能量已满"));
  // The full 10/10 above is therefore a default for a missing value, not a stored balance.
  for (const char* balance : {"PlayerMoney", "PlayerKey", "PlayerEnergy"})
    EXPECT_TRUE(player.Pref(balance).IsNull()) << balance << " was written without a payment";
}

TEST(BootJourney, EnergyThatFellDueWhileTheGameWasClosedIsAddedInItsRhythm) {
  Player player({"--now", kNow});
  player.StorePref("HavePrivacty", 1);
  player.StorePref("PlayerEnergy", 3);
  // The next point fell due 1,500 s ago: that one and two whole periods since, and the next in five minutes.
  const int64_t now = DateTime::Parse(kNow)->ToSeconds();
  player.StorePref("EnergyNextAddTime", std::to_string(now - 1500));
  player.UntilScene("MenuScene");
  player.Step(1);
  const std::vector<std::string> wallet = WalletTexts(player);
  ASSERT_EQ(wallet.size(), 4u);
  EXPECT_EQ(wallet[2], "6/10");
  // Five minutes remain at the starting time, less whatever has run since, so both 05 and 04
  // minutes are accepted.
  EXPECT_THAT(wallet[3], testing::MatchesRegex("0[45]分[0-9]{2}秒"));
  EXPECT_EQ(player.Pref("PlayerEnergy").As<int>(), 6);
  EXPECT_EQ(player.Pref("EnergyNextAddTime").As<std::string>(), std::to_string(now + 300));
}

TEST(BootJourney, ADoubleTapOnAModeStartsOneLoadAndChargesOnce) {
  Player player;
  ToModes(player);
  player.Tap("@FreeModeButton");
  // The outcome of the second tap is ignored, as the button may already be gone; only the charge
  // matters.
  player.Try("tap @FreeModeButton");
  player.Step(0.3f);
  EXPECT_EQ(player.Pref("PlayerEnergy").As<int>(), 9);
  player.UntilScene("CityScene", 30);
  // Looks again well after the load, to catch a second load or charge that comes late.
  player.Step(3);
  EXPECT_EQ(player.State()["scene"].As<std::string>(), "CityScene");
  EXPECT_EQ(player.Pref("PlayerEnergy").As<int>(), 9);
}

TEST(BootJourney, ADoubleTapOnReplayReloadsOnceAndChargesOnce) {
  Player player;
  PauseInFreeRoam(player);
  player.Tap("@ReplayButton");
  player.Try("tap @ReplayButton");
  player.Step(3);
  EXPECT_EQ(player.State()["timeScale"].As<double>(), 1) << "the level has started again";
  EXPECT_FALSE(player.CanTap("@ReplayButton"));
  // From the default 10: one for entering, one for the replay, and none for the second tap.
  EXPECT_EQ(player.Pref("PlayerEnergy").As<int>(), 8);
  EXPECT_EQ(Count(player.Log(), kLeftFreeRoam), 1);
}

TEST(BootJourney, AReplayRefusedForWantOfEnergyStillReportsTheRunAsLeft) {
  Player player({"--now", kNow});
  // The single point is spent on entering, which leaves none for the replay.
  StoreEnergy(player, 1);
  PauseInFreeRoam(player);
  player.Tap("@ReplayButton");
  player.Until(kEnergyShortage, 1);
  EXPECT_EQ(Count(player.Log(), kLeftFreeRoam), 1);
}

TEST(WalletJourney, ShortagesShowTheirPopUpsAndChangeNoBalance) {
  Player player({"--now", kNow});
  StoreEnergy(player, 0);
  ToModes(player);
  player.Tap("@FreeModeButton");
  player.Until(kEnergyShortage, 1);
  player.Step(0.6f);
  player.Tap("放弃");
  // Leaves time for a wrongly started load to show itself before the scene is checked.
  player.Step(3);
  EXPECT_EQ(player.State()["scene"].As<std::string>(), "MenuScene");
  EXPECT_EQ(player.Pref("PlayerEnergy").As<int>(), 0);

  // Confirming leads to the top-up, which pays only for a video.
  player.Tap("@FreeModeButton");
  player.Step(0.6f);
  player.Tap("前往");
  player.Until("补充能量", 2);
  EXPECT_EQ(player.Pref("PlayerEnergy").As<int>(), 0);
  player.Tap("@CloseButton");
}

TEST(WalletJourney, WithoutKeysTheReviveIsRefusedAndTheOfferStays) {
  Player player;
  player.StorePref("HavePrivacty", 1);
  StartGridLevel(player, /*parking=*/false, 1);
  player.Until("立即复活", 300);
  player.Tap("@CoinButton");
  player.Until("抱歉，您的钥匙不足", 1);
  player.Step(0.6f);
  player.Tap("确定");
  EXPECT_TRUE(player.CanTap("@CoinButton"));
  EXPECT_TRUE(player.Pref("PlayerKey").IsNull());
  // The refusal must not set the level running again behind the offer.
  EXPECT_LT(player.State()["timeScale"].As<double>(), 0.001);
}

TEST(WalletJourney, APopUpSpringsOpenWhileTheGameIsPaused) {
  Player player({"--now", kNow});
  StoreEnergy(player, 1);
  PauseInFreeRoam(player);
  player.Step(0.5f);
  ASSERT_LT(player.State()["timeScale"].As<double>(), 0.001);

  player.Tap("@ReplayButton");
  // Game time stands still here, so the pop-up can only grow if its animation does not depend on
  // the time scale.
  player.Step(0.05f);
  const std::vector<float> opening = RectOf(player, kEnergyShortage);
  player.Step(0.6f);
  const std::vector<float> open = RectOf(player, kEnergyShortage);
  ASSERT_EQ(opening.size(), 4u);
  ASSERT_EQ(open.size(), 4u);
  // Index 2 is the width: a pop-up that ends 400 wide must still be under 360 here.
  EXPECT_LT(opening[2], open[2] * 0.9f) << "it should still be growing after a few frames";
  EXPECT_LT(player.State()["timeScale"].As<double>(), 0.001);
  EXPECT_EQ(player.Pref("PlayerEnergy").As<int>(), 0);

  player.Tap("放弃");
  player.Tap("继续游戏");
  player.Step(0.5f);
  EXPECT_EQ(player.State()["timeScale"].As<double>(), 1);
}

TEST(WalletJourney, AVideoWatchedFromThePausePageLeavesTheGamePaused) {
  Player player({"--now", kNow});
  StoreEnergy(player, 1);
  PauseInFreeRoam(player);
  player.Tap("@ReplayButton");
  player.Step(0.6f);
  player.Tap("前往");
  player.Tap("@VideoButton");
  WatchVideo(player);
  Confirm(player);
  // Closing the video and its reward must not restore the time scale; only the resume button below
  // may.
  player.Step(1);
  EXPECT_TRUE(player.Sees("游戏暂停"));
  EXPECT_LT(player.State()["timeScale"].As<double>(), 0.001) << "the level runs behind the pause page";

  player.Tap("继续游戏");
  player.Step(0.5f);
  EXPECT_EQ(player.State()["timeScale"].As<double>(), 1);
}

}  // namespace
}  // namespace carbox
