#include <gmock/gmock.h>

#include "engine/math/shapes.h"
#include "support/pilot.h"

namespace carbox {
namespace {

void OpenRefit(Player& player) {
  player.StorePref("HavePrivacty", 1);
  player.Tap("@onShowRefiPanel", 30);
  player.Step(0.3f);
}

/// How fast the car goes after ten seconds with the throttle held from a standing start, in free roaming.
float KmhAfterTenSeconds(Player& player) {
  player.Tap("@StartButton", 30);
  player.Tap("@FreeModeButton");
  player.UntilScene("CityScene", 30);
  player.Step(8);
  player.Run("key w down");
  player.Step(10);
  return player.State()["car"]["kmh"].As<float>();
}

TEST(RefitJourney, ABoughtAndEquippedEngineMakesTheCarFasterOnTheRoad) {
  // On empty streets, so that no car ahead holds either run up.
  const std::vector<std::string> noTraffic{"--set", "traffic.on=false"};
  Player stock(noTraffic);
  stock.StorePref("HavePrivacty", 1);
  const float before = KmhAfterTenSeconds(stock);

  Player player(noTraffic);
  player.StorePref("PlayerMoney", 10000);
  OpenRefit(player);
  player.Tap("@onShowEngPanel");
  player.Tap("@EngineTab");
  player.Tap("@Engine1");
  player.Tap("@onBuy");
  EXPECT_EQ(player.Pref("PlayerMoney").As<int>(), 4000);
  EXPECT_TRUE(player.Sees("使用"));
  player.Tap("@onShiYong");
  EXPECT_TRUE(player.Sees("使用中"));
  player.Tap("@BackButton");  // equips and leaves the parts
  player.Tap("@BackButton");  // leaves the workshop
  const float after = KmhAfterTenSeconds(player);
  EXPECT_GT(after, before * 1.1f) << "stock " << before << " km/h, with the engine " << after << " km/h";
}

TEST(RefitJourney, GearRatiosAndTheDrivenWheelsAreStoredWhenSavedOnly) {
  Player player;
  OpenRefit(player);
  player.Tap("@onShowGearBoxPanel");
  player.Tap("@Gear1");
  player.Tap("@BackButton");  // closing drops the change
  EXPECT_TRUE(player.StoredObject("modification_data_breeze").IsNull());

  player.Tap("@onShowGearBoxPanel");
  player.Tap("@Gear1");
  player.Tap("@AWD");
  player.Tap("@onSeve");
  const Json stored = player.StoredObject("modification_data_breeze");
  ASSERT_FALSE(stored.IsNull());
  EXPECT_NEAR(stored["gearRatios"][0].As<float>(), 2.75f, 0.1f);  // the middle of the slider
  EXPECT_EQ(stored["wheelType"].As<int>(), 2);                    // all four

  player.Quit();
  player.Tap("@onShowRefiPanel", 30);
  player.Tap("@onShowGearBoxPanel");
  EXPECT_TRUE(player.Sees("2.75"));
}

TEST(RefitJourney, AGearRatioIsStoredAsTheSliderShowsIt) {
  Player player;
  OpenRefit(player);
  player.Tap("@onShowGearBoxPanel");
  const std::vector<Rect> sliders = player.ButtonsNamed("Gear3");
  ASSERT_FALSE(sliders.empty());
  const Rect track = sliders.back();
  // Pixels of the screen fall between the hundredths of the ratio.
  const Vec2 at{Lerp(track.min.x, track.max.x, 0.37f) + 0.3f, track.Center().y};
  player.Drag(at, at);
  player.Tap("@onSeve");
  const float stored = player.StoredObject("modification_data_breeze")["gearRatios"][2].As<float>();
  const std::string shown = fmt::format("{:.2f}", stored);
  EXPECT_EQ(stored, std::stof(shown));

  player.Tap("@onShowGearBoxPanel");
  EXPECT_TRUE(player.Sees(shown));
}

TEST(RefitJourney, ABodyColourCostsOneKeyAndIsKeptOnlyWhenPaid) {
  Player player;
  player.StorePref("PlayerKey", 1);
  OpenRefit(player);
  player.Tap("@onShowColor");
  player.Tap("@Swatch3");
  player.Tap("@BuyButton");
  EXPECT_EQ(player.Pref("PlayerKey").As<int>(), 0);
  const Json paid = player.Pref("carColorbreeze");
  ASSERT_FALSE(paid.IsNull());

  player.Tap("@onShowRefiPanel");
  player.Tap("@onShowColor");
  player.Tap("@Swatch6");
  player.Tap("@BuyButton");
  player.Until("钥匙不足");
  EXPECT_EQ(player.Pref("carColorbreeze").Dump(), paid.Dump());

  // Short of keys, the player is still on the pane, with nothing of the main menu under it.
  player.Tap("确定");
  player.Step(0.5f);
  EXPECT_TRUE(player.CanTap("@BuyButton"));
  EXPECT_FALSE(player.Sees("设置"));
  EXPECT_FALSE(player.CanTap("@SettingButton"));
}

}  // namespace
}  // namespace carbox
