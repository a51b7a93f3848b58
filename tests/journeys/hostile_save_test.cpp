// Saves that were damaged or edited by hand: whatever they hold, the game plays on with sound values.
#include <gmock/gmock.h>

#include <algorithm>
#include <regex>

#include "support/journey_steps.h"
#include "support/pilot.h"

namespace carbox {
namespace {

/// The labels of every analytics event `id` in the log so far.
std::vector<std::string> EventLabels(const Player& player, const std::string& id) {
  const std::string log = player.Log();
  const std::regex event("Analytics: " + id + " \"([^\"]*)\"");
  std::vector<std::string> labels;
  for (auto match = std::sregex_iterator(log.begin(), log.end(), event); match != std::sregex_iterator(); ++match)
    labels.push_back((*match)[1]);
  return labels;
}

bool ShowsExactly(Player& player, const std::string& text) {
  return std::ranges::any_of(player.Texts(), [&](const Player::ShownText& shown) { return shown.text == text; });
}

TEST(HostileSaveJourney, StoredNumbersAndChoicesOutOfRangeReadAsSoundValues) {
  Player player;
  player.StorePref("HavePrivacty", 1);
  player.StorePref("FreeOnlineDayPlayTime", 1e30);
  player.StorePref("FreeOnlineLastDate", "x");
  player.StorePref("MobileControllerType", 7);
  player.Tap("@SettingButton", 30);
  player.Step(0.5f);

  const std::vector<std::string> labels = EventLabels(player, "FreeOnlineDayPlayTime");
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_GE(std::stoll(labels[0]), 0) << "the whole minutes of a day's stay, which cannot be fewer than none";
  // The control type reads as the touch buttons, whose sensitivity the page shows.
  EXPECT_TRUE(player.Sees("屏幕按键灵敏度"));
  EXPECT_TRUE(ShowsExactly(player, "3"));
}

TEST(HostileSaveJourney, AStoredTuningWithoutMassDrivesAsTheCarOwnAndKeepsItsOtherSettings) {
  Player player;
  player.StorePref("HavePrivacty", 1);
  player.StoreObject("modification_data_breeze", Json::Parse(R"({"mass": 0, "steerAngle": 40.5})"));
  player.Tap("@StartButton", 30);
  player.Tap("@FreeModeButton");
  player.UntilScene("CityScene", 30);
  player.Step(8);
  const float startY = player.State()["car"]["position"][1].As<float>();
  player.Run("key w down");
  for (int second = 0; second < 6; ++second) {
    player.Step(1);
    EXPECT_NEAR(player.State()["car"]["position"][1].As<float>(), startY, 3) << "after " << second + 1 << " s";
  }
  EXPECT_GT(player.State()["car"]["kmh"].As<float>(), 30);
  player.Run("key w up");
  player.Quit();

  player.Tap("@onShowRefiPanel", 30);
  player.Tap("@onShowSuspPanel");
  EXPECT_TRUE(player.Sees("40.50"));
}

}  // namespace
}  // namespace carbox
