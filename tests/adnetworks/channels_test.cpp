/*
 * Runs six advertising channels through one shared set of tests and then checks a few traits of
 * single channels. A row of the table holds the actions, bridge call texts and expected
 * differences of a channel, so a shared test reads its expectation from the row and has no branch
 * by name. The tests start a channel from its prefab, drive it through its own buttons or manager,
 * and judge it by what the presenter shows, which bridge calls were recorded and the string of
 * reports. In that string a plus is a rewarded video and a minus one that ended without a reward.
 */
#include "adnetworks/channels/huawei_sdk_mgr.h"
#include "adnetworks/channels/jiu_you_mgr.h"
#include "adnetworks/channels/jump_buttons.h"
#include "adnetworks/channels/oppo.h"
#include "adnetworks/channels/sdk_4399_mgr.h"
#include "adnetworks/channels/vivo_sdk_mgr.h"
#include "adnetworks/channels/xiaomi_sdk_mgr.h"
#include "engine/core/resources.h"
#include "engine/core/screen.h"
#include "services/demo/test_panels.h"
#include "services/root/kv_utils.h"
#include "support/publishing_test.h"

namespace carbox {
namespace {

/// How one channel is driven, and where it differs from the others.
struct Channel {
  const char* name;
  const char* templateName;
  Action showReward, showBanner, hideBanner;
  const char* rewardPlacement;
  // Text to look for in the recorded calls; several rows stop partway through the argument list,
  // so what follows is not checked.
  const char* loadReward;   ///< the bridge call that asks for a rewarded video
  const char* closeReward;  ///< the callback that ends a watched one
  // Reports expected once the close callback has come twice: "+" where the repeat is dropped, "+-"
  // where it counts as an unrewarded video. A second plus is right for no channel.
  const char* afterSecondClose;
  // In order: hiding the banner also drops a pending reload, the reload timer runs on while the
  // time scale is paused, and the next video is still requested after a scene change.
  bool hideCancelsRetries, retriesInAPause, outlivesScene;
};

// GoogleTest finds this by argument-dependent lookup and prints the channel's name in failure
// messages instead of the raw bytes of the struct, so it must stay in the namespace of Channel.
void PrintTo(const Channel& channel, std::ostream* out) { *out << channel.name; }

// Turns a manager's method into an action. The instance is looked up when the action runs, which
// matters because the table below is built before a test has created a manager.
template <class Manager>
Action On(void (Manager::*operation)()) {
  return [operation] { OnInstance(operation); };
}

const Channel kChannels[] = {
    {"Oppo", "OppoSDK", On(&OppoADSDKManager::ShowRewardAD), On(&OppoADSDKManager::ShowBanner),
     On(&OppoADSDKManager::HideBanner), "local-RewardVideoID", "ad.RewardVideoAd.loadAd()", "onLandingPageClose", "+",
     false, true, false},
    {"4399", "_4399_SDK", On(&SDK_4399_Mgr::ShowRewardVideo), On(&SDK_4399_Mgr::ShowBanner),
     On(&SDK_4399_Mgr::HideBanner), "local-Reward",
     "AdUnionRewardVideo.<init>(android.app.Activity, local-Reward, com.mob4399", "onVideoAdClosed", "+-", true, false,
     false},
    {"Vivo", "VivoSDK", VivoUI::RewardBtn, VivoUI::BannerBtn, VivoUI::CloseBannerBtn, "local-Reward",
     "RewardVideoClass.LoadRewardVideo(android.app.Activity, local-Reward, com.vivo", "onAdClose", "+", true, false,
     true},
    {"Xiaomi", "XiaomiSDK", UIMgr::RewardVideo, UIMgr::OpenBanner, UIMgr::CloseBanner, "local-Reward",
     "RewardClass.LoadReward(local-Reward, com.miui", "onAdDismissed", "+-", true, false, false},
    {"Huawei", "HuaweiSDK", On(&HuaweiSdkMgr::Reward), On(&HuaweiSdkMgr::ShowBanner), On(&HuaweiSdkMgr::HideBanner),
     "local-Reward", "RewardClass.LoadReward(android.app.Activity, local-Reward, RewardClass$IRewardLoad)",
     "onRewardAdClosed", "+-", true, false, false},
    {"JiuYou", "JiuYou", On(&JiuYouMgr::ShowReward), On(&JiuYouMgr::ShowBanner), On(&JiuYouMgr::HideBanner),
     "local-RewardPosId", "Reward.LoadAd(local-AppId, local-RewardPosId, cn.sirius", "onCloseAd", "+-", false, false,
     true},
};

struct ChannelTest : PublishingTest {
  void Start(const char* templateName) {
    Instantiate(Resources::FindPrefab(templateName));
    RunFor(1.5f);
  }
  // Applies to every test on this fixture and on those derived from it: a log line with this text
  // fails a test whose own expectations all held.
  void TearDown() override { EXPECT_FALSE(log.Contains("Bridge:")); }
};

struct EveryChannel : ChannelTest, testing::WithParamInterface<Channel> {
  // The stock answer holds only while the channel starts. With `stock` false the first load fails,
  // and a later retry finds a video because the answer is back to true by then.
  void StartChannel(bool stock = true) {
    presenter.hasStock = [stock](const auto&) { return stock; };
    Start(channel.templateName);
    presenter.hasStock = [](const auto&) { return true; };
  }
  // A failed ASSERT here leaves only this helper, not the test that called it, so the test runs on
  // with no video showing.
  void ShowVideo() {
    channel.showReward();
    ASSERT_EQ(Showing(), fmt::format("{} {}", channel.name, channel.rewardPlacement));
  }
  int Loads() const { return CountCalls(channel.loadReward); }

  const Channel& channel = GetParam();
};

// Six seconds are enough to earn the reward, while closing at once forfeits it, hence "+-+". Four
// loads are the one at the start and one after each of the three videos.
TEST_P(EveryChannel, ReportsEachVideoByItsOwnOutcomeAndLoadsTheNext) {
  StartChannel();
  ShowVideo();
  RunFor(6);
  ShowVideo();
  CloseAdvert();
  ShowVideo();
  RunFor(6);
  EXPECT_EQ(reports, "+-+");
  EXPECT_EQ(Loads(), 4);
}

TEST_P(EveryChannel, NeverRewardsASecondClose) {
  StartChannel();
  ShowVideo();
  RunFor(6);
  // The recorded call names the listener object that received the first close, so the repeat
  // reaches the same listener and not a fresh one.
  const auto close =
      std::find_if(calls.begin(), calls.end(), [&](const Call& call) { return call.method == channel.closeReward; });
  ASSERT_NE(close, calls.end());
  bridge::Object(close->receiver).Call(channel.closeReward);
  Step(4);
  EXPECT_EQ(reports, channel.afterSecondClose);
}

// The start takes 1.5 s, so the checks fall at 4.5 s and 6.5 s. A first load that failed at 1 s is
// due again at 6 s, between the two.
TEST_P(EveryChannel, RetriesAFailedLoadAfterFiveSeconds) {
  StartChannel(false);
  RunFor(3);
  EXPECT_EQ(Loads(), 1);
  RunFor(2);
  EXPECT_EQ(Loads(), 2);
  ShowVideo();
}

// Oppo reloads during the pause and stays at 2 afterwards, as that load succeeded. JiuYou waits,
// keeps its retry when the banner is hidden and gets to 2 in the second wait. The other four lose
// the retry with the banner and stay at 1.
TEST_P(EveryChannel, TreatsAPendingRetryInItsOwnWay) {
  StartChannel(false);
  Time::SetScale(Time::kPausedScale);
  RunFor(6);
  EXPECT_EQ(Loads(), channel.retriesInAPause ? 2 : 1);
  Time::SetScale(1);
  channel.hideBanner();
  RunFor(6);
  EXPECT_EQ(Loads(), channel.hideCancelsRetries ? 1 : 2);
}

TEST_P(EveryChannel, CountsABannerThatThePlayerClosesButNotOneThatIsHidden) {
  StartChannel();
  const int before = KVADManager::BannerCloseTimes();  // counted for the whole process, as for a run of the game
  for (const Action& remove : {channel.hideBanner, Action([&] { Press("BannerCloseButton"); })}) {
    // On the second round this is the check that hiding the banner in the first round was not
    // counted.
    EXPECT_EQ(KVADManager::BannerCloseTimes(), before);
    channel.showBanner();
    Step(8);
    ASSERT_TRUE(presenter.Banner());
    remove();
    Step(8);
    EXPECT_FALSE(presenter.Banner());
  }
  EXPECT_EQ(KVADManager::BannerCloseTimes(), before + 1);
}

// The reward must be reported although the scene that showed the video is gone. The second load is
// expected only of the rows marked `outlivesScene`, Vivo and JiuYou.
TEST_P(EveryChannel, ReportsARewardThatArrivesAfterTheSceneHasChanged) {
  StartChannel();
  ShowVideo();
  Scenes::Load("Empty");
  RunFor(6);
  EXPECT_EQ(reports, "+");
  EXPECT_EQ(Loads(), channel.outlivesScene ? 2 : 1);
}

// The channel name becomes part of the test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Channels, EveryChannel, testing::ValuesIn(kChannels),
                         [](const auto& info) { return info.param.name; });

TEST_F(ChannelTest, OppoAlternatesInterstitialsPicksItsSplashByOrientationAndHidesItsSecret) {
  Start("OppoSDK");
  OppoADSDKManager& oppo = *OppoADSDKManager::Instance();
  // The third round expects the first placement again, which tells alternation from a single
  // switch.
  for (const char* placement : {"InterstitialID", "InterstitialVideoID", "InterstitialID"}) {
    oppo.ShowInterstitialADOneByOne();
    EXPECT_EQ(Showing(), fmt::format("Oppo local-{}", placement));
    CloseAdvert();
  }
  // At a width of 1280 a height of 720 is landscape and one of 2000 is portrait.
  for (const auto& [height, placement] : {std::pair{720, "SplashLandID"}, {2000, "SplashID"}}) {
    Screen::SetSize(1280, height);
    oppo.ShowSpashAD();
    EXPECT_EQ(Showing(), fmt::format("Oppo local-{}", placement));
    CloseAdvert();
  }
  // The secret has to reach the SDK's init call, and exactly once, yet must not appear in the log.
  EXPECT_EQ(CountCalls("GameCenterSDK.init(local-AppSecret"), 1);
  EXPECT_FALSE(log.Contains("local-AppSecret"));
}

TEST_F(ChannelTest, XiaomiKeepsInterstitialsHalfAMinuteApartAndReloadsOnlyTheVideo) {
  Start("XiaomiSDK");
  UIMgr::Splash();
  EXPECT_EQ(Showing(), "Xiaomi local-Interstitial_Image");
  CloseAdvert();
  // The image shown as a splash starts the interval: 10 s later nothing may show, and after 21 s
  // more, at 31 s, the video may.
  for (const auto& [wait, expected] : {std::pair{10.f, ""}, {21.f, "Xiaomi local-Interstitial_Video"}}) {
    RunFor(wait);
    UIMgr::Interstitial();
    EXPECT_EQ(Showing(), expected);
  }
  // The picture was shown and closed, yet it has been requested only once.
  EXPECT_EQ(CountCalls("LoadPicAd"), 1);
}

TEST_F(ChannelTest, The4399SplashTakesItsFrameAwayAgain) {
  Start("_4399_SDK");
  const bridge::Object root = KVUtils::GetActivity().Call("getRootLayout").AsObject();
  SDK_4399_Mgr::Instance()->ShowSplash();
  EXPECT_EQ(Showing(), "4399 ");
  // The splash adds one child view to the activity's root layout, and closing it must take that
  // view out again.
  EXPECT_EQ(root.Call("getChildCount").AsInt(), 1);
  CloseAdvert();
  EXPECT_EQ(root.Call("getChildCount").AsInt(), 0);
}

TEST_F(ChannelTest, AMissingIdentifierIsLoggedAndEmpty) {
  Settings::Override("Haoyou", "0");
  Start("HuaweiSDK");
  EXPECT_TRUE(log.Contains("\"Inter_pic\" is missing"));
  // The load still goes out; the two commas in a row are the empty identifier.
  EXPECT_EQ(CountCalls("LoadInter_pic(android.app.Activity, , "), 1);
}

TEST_F(ChannelTest, AJumpButtonIsCopiedUnderItsHiddenHolderInPlace) {
  GameObject& holder = GameObject::Create("Holder");
  auto& manager = holder.Add<SDKJumpButtonManager>();
  EXPECT_FALSE(holder.ActiveSelf());
  // An empty prefab is accepted and adds no child.
  manager.CreateButton({});
  EXPECT_EQ(holder.ChildCount(), 0);
  manager.CreateButton(Prefab("Buttons/OppoMoreButton", [](GameObject& root) {
    root.Add<OppoMoreButton>();
    root.SetLocalPosition({5, 5, 0});
    root.SetLocalScale({2, 2, 2});
  }));
  ASSERT_EQ(holder.ChildCount(), 1);
  // The copy takes the last part of the prefab's path as its name, and its position and scale are
  // reset, although the template sets 5, 5, 0 and 2, 2, 2.
  const GameObject& copy = *holder.Child(0);
  EXPECT_EQ(copy.Name(), "OppoMoreButton");
  EXPECT_EQ(copy.LocalPosition(), kZero);
  EXPECT_EQ(copy.LocalScale(), kOne);
}

}  // namespace
}  // namespace carbox
