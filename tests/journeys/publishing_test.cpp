/*
 * Plays the game through Player to check the consent question, the adverts and the real-name
 * check. Stored preferences outlive Quit, and the next command starts the game again, so one
 * Player can cover several launches. Storing HavePrivacty as 1 beforehand skips the consent
 * question. Adverts, the publisher's record and the clock are set by the options given to the
 * game.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/pilot.h"

namespace carbox {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kConsent = "欢迎来到汽车沙盒";
constexpr const char* kAdvert = "本地占位内容";
constexpr const char* kMinorsNotice = "向未成年人提供一小时服务";

/// Gives the game a moment, and answers whether it has ended by itself.
bool HasQuit(Player& player) { return player.Try("step 0.5")["quit"].Or(false); }

double TimeScale(Player& player) { return player.State()["timeScale"].As<double>(); }

TEST(PublishingJourney, ConsentIsAskedUntilItIsGivenAndDecliningQuits) {
  Player player;
  player.Until(kConsent);
  EXPECT_FALSE(player.CanTap("@StartButton"));
  player.Tap("《隐私政策》");
  player.Until("保存在这台电脑上的内容", 1);
  player.Tap("@CloseButton");
  // This tap ends the game, so it goes through Try, and HasQuit judges the outcome.
  player.Try("tap 不同意并退出");
  EXPECT_TRUE(HasQuit(player));
  player.Quit();

  // Declining stored no consent, so the second launch asks again.
  player.Tap("同意", 30);
  EXPECT_EQ(player.Pref("HavePrivacty").Or(0), 1);
  player.Quit();

  player.UntilScene("MenuScene");
  // Gives the question time to appear; otherwise its absence below would prove little.
  player.Step(1);
  EXPECT_FALSE(player.Sees(kConsent));
  player.Try("key Escape down");
  EXPECT_TRUE(HasQuit(player));
}

TEST(PublishingJourney, AVideoPausesTheGameAndPaysOnlyWhenItIsWatchedToTheEnd) {
  Player player;
  player.StorePref("HavePrivacty", 1);
  player.Tap("@AddKeyButton", 30);
  player.Tap("@VideoButton");
  player.Until(kAdvert, 1);
  EXPECT_LT(TimeScale(player), 0.001);
  player.Tap("@AdCloseButton");
  player.Step(0.5f);
  EXPECT_EQ(TimeScale(player), 1);
  // Closed early, the video pays nothing; a preference that was never written counts as 0.
  EXPECT_EQ(player.Pref("PlayerKey").Or(0), 0);

  player.Tap("@VideoButton");
  player.Until("已获得奖励", 6);
  // Nobody taps the close button this time: the advert has to go by itself and let time run again.
  player.Step(2);
  EXPECT_FALSE(player.Sees(kAdvert));
  EXPECT_EQ(TimeScale(player), 1);
  EXPECT_EQ(player.Pref("PlayerKey").Or(0), 1);
}

TEST(PublishingJourney, WithoutANetworkThePlayerIsToldToWait) {
  Player player({"--set", "adverts.available=false"});
  player.StorePref("HavePrivacty", 1);
  player.Tap("@AddKeyButton", 30);
  player.Tap("@VideoButton");
  player.Until("视频正在加载中，请稍后再试", 1);
  // A video that cannot be shown must not leave the game paused.
  EXPECT_EQ(TimeScale(player), 1);
}

TEST(PublishingJourney, AnEmptyOrMalformedRecordBootsInReviewMode) {
  for (const std::string record : {"", "{\"market_reviwed_status\":"}) {
    Player player({"--set", "publisher.record=" + record});
    player.StorePref("HavePrivacty", 1);
    player.UntilScene("MenuScene", 10);
    player.Step(0.5f);
    EXPECT_EQ(player.Find("FakeBanner").size(), 1u);
    // Both sides are booleans: the malformed record must leave "ex = " in the log, and the empty
    // one must not.
    EXPECT_EQ(player.Log().find("ex = ") != std::string::npos, !record.empty());
  }
}

TEST(PublishingJourney, SplashAndBannerShowWhenThePublisherSwitchesThemOn) {
  Player player(
      {"--set", "publisher.record.loading_bu_pop_switch=1", "--set", "publisher.record.ctrl_bu_banner_switch=1"});
  player.StorePref("HavePrivacty", 1);
  player.Until(kAdvert);
  EXPECT_FALSE(player.CanTap("@SettingButton"));
  // Nothing closes the splash here, so the button can be tapped only once the splash has gone by
  // itself.
  player.Tap("@SettingButton", 4);
  player.Until("本地广告", 1);
}

TEST(ChannelJourney, EachChannelsTestButtonsShowAdverts) {
  Player player({"--dev", "--set", "scene=ChannelDemo"});
  int channels = 0;
  for (const char* channel : {"OPPO", "4399", "vivo", "小米", "华为", "九游"}) {
    SCOPED_TRACE(channel);
    player.Tap(channel);
    player.Step(1.5f);
    for (const char* kind : {"图片插屏", "视频插屏", "开屏"}) {
      // A channel need not offer all three kinds; those it lacks are passed over.
      if (!player.CanTap(kind)) continue;
      player.Tap(kind);
      player.Tap("@AdCloseButton", 1);
      player.Step(31);  // Xiaomi's gap between interstitials
    }
    player.Tap("显示横幅");
    player.Step(0.5f);
    player.Tap("@BannerCloseButton", 1);
    player.Tap("激励视频");
    ++channels;
    // The totals run on across channels: after the second, the text must read 2 rewards, 0
    // abandoned and 2 banners closed. The video is left to play out, as closing it early would not
    // count as a reward.
    player.Until(fmt::format("奖励 {0}　放弃 0　关闭横幅 {0}", channels), 7);
  }
  EXPECT_THAT(player.Log(), Not(HasSubstr("Bridge:")));
}

// Replaces all the player's options, which count from the next launch, so call it before the game
// starts or after Quit. It returns the same player for chaining.
Player& WithRealNameCheck(Player& player, const std::string& now) {
  player.options = {"--set", "realName.enabled=true", "--set", "realName.isOnline=false", "--now", now};
  return player;
}

void Identify(Player& player, const std::string& number) {
  player.Tap("@Auth_InputName");
  player.Type("张三");
  player.Tap("@Auth_InputId");
  player.Type(number);
  player.Tap("提交认证");
}

TEST(RealNameJourney, ABadNumberIsRefusedAndAnAdultIsAskedOnce) {
  Player player;
  player.StorePref("HavePrivacty", 1);
  WithRealNameCheck(player, "2026-03-04T10:00:00").UntilScene("MenuScene");
  player.Step(1);
  EXPECT_FALSE(player.CanTap("@StartButton"));
  player.Try("tap 退出游戏");
  EXPECT_TRUE(HasQuit(player)) << "a player who gives no number can still leave";
  EXPECT_TRUE(player.Pref("PlayerBir").IsNull());
  player.Quit();

  WithRealNameCheck(player, "2026-03-04T10:00:00").UntilScene("MenuScene");
  player.Step(1);
  // Only 17 of the 18 characters, so it is refused. The form keeps them, and the X typed at the
  // end completes the number, whose digits 19491231 give an adult's birth date.
  Identify(player, "11010519491231002");
  player.Tap("重新输入");
  player.Tap("@Auth_InputId");
  player.Press("End");
  player.Type("X");
  player.Tap("提交认证");
  player.Tap("@SettingButton");
  // Neither the number nor the name typed in may reach the log.
  EXPECT_THAT(player.Log(), Not(testing::AnyOf(HasSubstr("1101051949"), HasSubstr("张三"))));
  player.Quit();

  player.Tap("@SettingButton", 30);
  EXPECT_FALSE(player.Sees("实名认证"));
}

TEST(RealNameJourney, AMinorIsTurnedAwayOnWednesdayAndPlaysOnFridayUntilNine) {
  Player player;
  player.StorePref("HavePrivacty", 1);
  // The digits 20150228 are the birth date, which makes the player 11. The hour is the same as on
  // Friday below, so only the day turns this launch away.
  Identify(WithRealNameCheck(player, "2026-03-04T20:30:00"), "110105201502280019");
  player.UntilScene("MenuScene");
  player.Step(1);
  EXPECT_TRUE(player.Sees(kMinorsNotice));
  EXPECT_FALSE(player.CanTap("@StartButton"));
  player.Try("tap @CloseBtn");
  EXPECT_TRUE(HasQuit(player));
  player.Quit();

  // The identity is kept from the first launch, so nothing is typed again.
  WithRealNameCheck(player, "2026-03-06T20:30:00").Tap("@SettingButton", 30);
  player.Quit();

  WithRealNameCheck(player, "2026-03-06T20:59:30").Tap("@SettingButton", 30);
  // The clock runs on from 20:59:30, so nine o'clock comes 30 seconds into play, within this wait.
  player.Until(kMinorsNotice, 61);
}

}  // namespace
}  // namespace carbox
