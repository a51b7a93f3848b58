/*
 * Checks which advert network is chosen and how often adverts may appear. The ordering tests hand
 * a record straight to InterstitialPicker, while the others call Boot, with record fields to
 * override where needed, and then make requests through KVADManager, AdManager or the widgets.
 * Results are read from Showing() and the presenter, from the request counter in Prefs, and from
 * reports, which gains a "+" for a watched reward video and a "-" for one closed early. RunFor
 * moves time on, so cooldowns are tested without real waiting.
 */
#include "engine/core/clock.h"
#include "services/adverts/ad_load_pop_up.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/ad_triggers.h"
#include "support/publishing_test.h"

namespace carbox {
namespace {

using enum ADType;
using Mediation = PublishingTest;

TEST_F(Mediation, NetworksAreOrderedByLevel) {
  // Lower levels come first and ties keep the order of the first case. Levels 2, 0, 1, 1, 5
  // therefore give Unity (0), BuImp and BuSpash (1 each), Admob (2), BuVideo (5). A level of -1
  // leaves Admob out, yet the list still has five entries, with BuSpash in two of them.
  const struct {
    std::array<int, 5> levels;
    InterstitialPicker::PriorityList order;
  } cases[] = {{{0, 0, 0, 0, 0}, {Admob, Unity, BuImp, BuSpash, BuVideo}},
               {{2, 0, 1, 1, 5}, {Unity, BuImp, BuSpash, Admob, BuVideo}},
               {{-1, 3, 2, 1, 1000}, {BuSpash, BuImp, Unity, BuSpash, BuVideo}}};
  for (const auto& [levels, order] : cases) {
    const KestroveInterface record{.admob_pop_level = levels[0],
                                   .unityad_pop_level = levels[1],
                                   .bu_pop_level = levels[2],
                                   .bu_splash_level = levels[3],
                                   .bu_videoad_level = levels[4]};
    EXPECT_EQ(InterstitialPicker::ChineseSortAdList(record), order);
  }
  // The overseas list has its own tie order: Unity, Vungle and Left share level 0 and come in that
  // order, before Admob at 1 and FaceBook at 2.
  const KestroveInterface overseas{
      .admob_pop_level = 1, .unityad_pop_level = 0, .vungle_pop_level = 0, .fb_pop_level = 2, .left_pop_level = 0};
  EXPECT_EQ(InterstitialPicker::SortAdList(overseas),
            (InterstitialPicker::PriorityList{Unity, Vungle, Left, Admob, FaceBook}));
}

TEST_F(Mediation, OnlyOverseasBuildsTellSafeMomentsApart) {
  const KestroveInterface record{.ctrl_pop_switch = 1, .ctrl_admob_pop_switch = 1, .ctrl_unsafe_left_pop_switch = 1};
  // The first flag stands for an overseas build and the second for a safe moment. Only true with
  // false reaches the unsafe switch and so picks Left.
  EXPECT_EQ(InterstitialPicker().Pick(record, false, false), Admob);
  EXPECT_EQ(InterstitialPicker().Pick(record, true, true), Admob);
  EXPECT_EQ(InterstitialPicker().Pick(record, true, false), Left);
}

TEST_F(Mediation, ByDefaultNothingButRewardedVideosEverShows) {
  Boot();
  KVADManager::ShowBanner();
  KVADManager::ShowSpashAD();
  KVADManager::ShowInterstitialAD();
  EXPECT_EQ(Showing(), "");
  EXPECT_FALSE(presenter.Banner());
  EXPECT_EQ(Prefs::GetInt("UMShowInterstitialAD"), 1) << "the dummy counts too";
  EXPECT_TRUE(KVADManager::IsRewardReady());
}

TEST_F(Mediation, ReviewModeShowsAndCountsNothing) {
  // The advert switches are all on, so it must be the status of 0 that holds everything back.
  // Requests are not counted either: the key is absent, whereas a default boot counts one.
  Boot({{"market_reviwed_status", 0},
        {"ctrl_pop_switch", 1},
        {"ctrl_bu_pop_switch", 1},
        {"ctrl_bu_banner_switch", 1},
        {"loading_bu_pop_switch", 1}});
  KVADManager::ShowBanner();
  KVADManager::ShowSpashAD();
  KVADManager::ShowInterstitialAD();
  AdManager::Instance()->ShowButtonInterstitial("top");
  EXPECT_EQ(Showing(), "");
  EXPECT_FALSE(presenter.Banner());
  EXPECT_FALSE(Prefs::Has("UMShowInterstitialAD"));
  EXPECT_THAT(AdManager::Instance()->ReadyRewardTypeList(), testing::ElementsAre(ShowADType::GDT));
}

TEST_F(Mediation, ANetworkThatIsCoolingDownGivesWayToTheNext) {
  Boot({{"ctrl_pop_switch", 1},
        {"ctrl_bu_pop_switch", 1},
        {"ctrl_bu_pop_time", 30},
        {"ctrl_bu_videoad_switch", 1},
        {"ctrl_bu_videoad_time", 100}});
  std::vector<std::optional<adverts::Form>> shown;
  // Each round lasts about 11 seconds, so requests fall near 0, 11, 22 and 33. The interstitial
  // rests for 30 and the video for 100: the second request gets the video, the third finds both
  // resting, and the fourth gets the interstitial again.
  for (int request = 0; request < 4; ++request) {
    KVADManager::ShowInterstitialAD();
    shown.push_back(Showing().empty() ? std::nullopt : std::optional(presenter.Current()->order.form));
    RunFor(6);
    CloseAdvert();
    RunFor(5);
  }
  using enum adverts::Form;
  EXPECT_THAT(shown, testing::ElementsAre(Interstitial, FullScreen, std::nullopt, Interstitial));
  EXPECT_EQ(reports, "") << "a full-screen video is no reward";
}

TEST_F(Mediation, ResultScreensGetAnInterstitialAMinuteAndTheAnnouncedOneComesAfterThreeSeconds) {
  Boot({{"ctrl_pop_switch", 1}, {"ctrl_bu_pop_switch", 1}});
  // The waits add up: nothing at 20 seconds, an advert at 20 + 40 = 60, and nothing again only 20
  // seconds after that one.
  for (const auto& [wait, shows] : {std::pair{20.f, false}, {40.f, true}, {20.f, false}}) {
    RunFor(wait);
    AdManager::ShowOverAD();
    EXPECT_EQ(Showing(), shows ? "Pangle local-c_Inter" : "");
    CloseAdvert();
  }
  AdLoadPopUp::Show();
  RunFor(2.5f);
  EXPECT_TRUE(Sees("广告加载中"));
  EXPECT_EQ(Showing(), "");
  RunFor(0.5f);
  EXPECT_NE(Showing(), "");
  EXPECT_FALSE(Sees("广告加载中"));
}

TEST_F(Mediation, TheFacadeSkipsInterstitialsByCountAndByTime) {
  Boot();
  KVADManager::InterstitialMaxShowCD = 1;
  KVADManager::InterstitialMaxCD = 5;
  // Three requests at the same moment count as one. The fourth comes 5.1 seconds later, just past
  // the 5 of InterstitialMaxCD, and counts again.
  for (int request = 0; request < 3; ++request) KVADManager::ShowInterstitialAD();
  EXPECT_EQ(Prefs::GetInt("UMShowInterstitialAD"), 1);
  RunFor(5.1f);
  KVADManager::ShowInterstitialAD();
  EXPECT_EQ(Prefs::GetInt("UMShowInterstitialAD"), 2);
}

TEST_F(Mediation, RewardSourcesTakeTurnsAndEachReportsItsOwnOutcome) {
  Boot();
  for (const char* source : {"Pangle local-c_Reward", "GDT local-u_Reward"}) {
    KVADManager::ShowRewardAD();
    EXPECT_EQ(Showing(), source);
    // Six seconds are enough for a video to play to its end and report "+". The second loop closes
    // each one at once, which gives the two "-".
    RunFor(6);
  }
  for (const char* source : {"Pangle local-c_Reward", "GDT local-u_Reward"}) {
    KVADManager::ShowRewardAD();
    EXPECT_EQ(Showing(), source);
    CloseAdvert();
  }
  EXPECT_EQ(reports, "++--");
  EXPECT_FALSE(log.Contains("Bridge:"));
}

TEST_F(Mediation, TheVideoNetworkServesWhenPangleHasNothing) {
  presenter.hasStock = [](const adverts::Order& order) { return order.network == "VideoNetwork"; };
  Boot({{"encouraged_ad_strategy_unityad_switch", 1}});
  KVADManager::ShowRewardAD();
  RunFor(6);
  KVADManager::ShowRewardAD();
  EXPECT_EQ(Showing(), "VideoNetwork ");
  CloseAdvert();
  EXPECT_EQ(reports, "+-");
}

TEST_F(Mediation, TheBannerLastsFromPanelToPanelAndGivesUpAfterFiveCloses) {
  KVADManager::HideBanner();  // the facade's banner state lasts for the process, past an earlier test
  Boot({{"ctrl_bu_banner_switch", 1}});
  GameObject& first = Spawn<KVADBannerShow>().Object();
  // The first panel closes before the second opens. A single ShowExpressBannerAd call shows that
  // the banner is carried over and not requested again.
  first.SetActive(false);
  GameObject& second = Spawn<KVADBannerShow>().Object();
  RunFor(1);
  EXPECT_EQ(CountCalls("ShowExpressBannerAd"), 1);

  // Reopening the panel brings the banner back after closes one to four, which the assertion at
  // the top of the next round checks. After the fifth it stays away.
  for (int close = 0; close < 5; ++close) {
    ASSERT_TRUE(presenter.Banner()) << close;
    Press("BannerCloseButton");
    second.SetActive(false);
    RunFor(0.5f);
    second.SetActive(true);
  }
  EXPECT_FALSE(presenter.Banner());
}

TEST_F(Mediation, TheSplashShowsOnceAtTheStartAndAfterMoreThanAMinuteAway) {
  Clock::Simulate({2026, 3, 6, 12});
  Boot({{"loading_bu_pop_switch", 1}});
  for (const char* expected : {"Pangle local-c_Splash", ""}) {
    KVADManager::ShowSpashADOneTime();
    EXPECT_EQ(Showing(), expected);
    RunFor(3.5f);
  }
  // The time has to pass between the two background switches, since it is the length of the
  // absence that counts: 59 seconds are too few and 61 are enough.
  for (const auto& [away, expected] : {std::pair{59.f, ""}, {61.f, "Pangle local-c_Splash"}}) {
    world.SetInBackground(true);
    world.Step(away);
    world.SetInBackground(false);
    EXPECT_EQ(Showing(), expected);
  }
}

}  // namespace
}  // namespace carbox
