#include "adnetworks/gdt/gdt_unity_manager.h"
#include "adnetworks/pangle/adbu_manager_unity.h"
#include "adnetworks/standins/stand_in_sdks.h"
#include "engine/core/screen.h"
#include "support/publishing_test.h"

namespace carbox {
namespace {

struct AdNetworks : PublishingTest {
  /// The last call of `method`.
  Call Last(std::string_view method) const {
    // Searches from the newest call backwards. A method that was never called throws with its
    // name, so the test fails with a clear message instead of reading past the end.
    const auto found =
        std::find_if(calls.rbegin(), calls.rend(), [&](const Call& call) { return call.method == method; });
    return found == calls.rend() ? throw std::runtime_error(std::string(method) + " was never called") : *found;
  }
};

TEST_F(AdNetworks, PangleLoadsWithTheChannelsIdentifiersNotTheRecords) {
  Screen::SetSize(1079, 600);
  Settings::Override("publisher.record.ctrl_bu_appid", "from-record");
  Boot();
  EXPECT_EQ(Last("InitializeSDK").args[0].ToString(), "local-c_AppID");
  EXPECT_EQ(Last("LoadFullScreenVideoAd").args[0].AsObject().Call("getCodeId").ToString(), "local-c_Inter");
  EXPECT_EQ(Last("LoadRewardVideoAd").args[0].AsObject().Field("userID").ToString(), "zqjl541");
  EXPECT_EQ(Last("LoadExpressInterstitialAd").args[0].AsObject().Field("expressViewHeight").AsInt(), 1500);
}

TEST_F(AdNetworks, APangleVideoWhoseRewardIsNotVerifiedDoesNotCount) {
  Boot();
  ADBUManagerUnity::Instance()->ShowExpressRewardAd();
  ASSERT_TRUE(RunUntil([&] { return log.Contains("verify:True"); }));
  // Sends a second verdict, now negative, to the receiver of the first. The later one has to win:
  // the report is "-" although the log already held "verify:True".
  Last("OnRewardVerify").receiver.Call("OnRewardVerify", {false, 0, ""});
  RunFor(1);
  EXPECT_EQ(reports, "-");
  EXPECT_TRUE(ADBUManagerUnity::Instance()->IsRewardReady());
}

TEST_F(AdNetworks, PanglesOtherKindsShowToo) {
  using Pangle = ADBUManagerUnity;
  Boot();
  for (const auto& [load, show] : {std::pair{&Pangle::LoadNativeBannerAd, &Pangle::ShowNativeBannerAd},
                                   {&Pangle::LoadNativeIntersititialAd, &Pangle::ShowNativeIntersititialAd},
                                   {&Pangle::LoadExpressFeedAd, &Pangle::ShowExpressFeedAd},
                                   {&Pangle::LoadFullScreenVideoAd, &Pangle::ShowFullScreenVideoAd}}) {
    (Pangle::Instance()->*load)();
    // Gives the load time to finish, as the show that follows needs a loaded advert.
    Step(4);
    (Pangle::Instance()->*show)();
    EXPECT_TRUE(presenter.Current() || presenter.Banner());
    presenter.CloseBanner();
    CloseAdvert();
  }
  EXPECT_EQ(KVADManager::BannerCloseTimes(), 0);
  EXPECT_FALSE(log.Contains("Bridge:"));
}

TEST_F(AdNetworks, GdtRetriesItsInterstitialEveryTenSecondsButNotItsRewardedVideo) {
  presenter.hasStock = [](const auto&) { return false; };
  Boot();
  // With no stock, attempts at about 0, 10 and 20 s make three within 21 s. The 10 s run further
  // down then covers the next attempt, which finds stock.
  RunFor(21);
  EXPECT_EQ(CountCalls("UnifiedInterstitialAd.LoadFullScreenAD"), 3);
  EXPECT_EQ(CountCalls("RewardVideoAD.LoadAD"), 1);

  presenter.hasStock = [](const auto&) { return true; };
  RunFor(10);
  GDTUnityManager::Instance()->ShowFullScreenVideoAd();
  EXPECT_EQ(Showing(), "GDT local-u_Inter_Video");
}

TEST_F(AdNetworks, AGdtRewardStillCountsWhenItsManagerIsGone) {
  Boot();
  GDTUnityManager::Instance()->ShowRewardVideoAd();
  // The manager goes while its video is still on show. The reward must be reported all the same,
  // but no further video may be loaded.
  DestroyNow(GDTUnityManager::Instance()->Object());
  RunFor(6);
  EXPECT_EQ(reports, "+");
  EXPECT_EQ(CountCalls("RewardVideoAD.LoadAD"), 1);
}

TEST_F(AdNetworks, SecretsReachTheSdksButNotTheLog) {
  Settings::Override("adverts.gdtActionSecret", "gdt-secret");
  Settings::Override("antiAddiction.defaultPassword", "pass-8642");
  Boot();
  for (const char* secret : {"gdt-secret", "pass-8642"}) {
    EXPECT_EQ(CountCalls(secret), 1);
    EXPECT_FALSE(log.Contains(secret));
  }
}

TEST_F(AdNetworks, TheAntiAddictionSdkEndsTheGameOnlyThroughItsLaunchActivity) {
  Boot();
  EXPECT_EQ(CountCalls("initSDK"), 1);
  EXPECT_EQ(CountCalls("setOrientation(0)"), 1);
  const bridge::Object fcm = Last("initSDK").args[2].AsObject();

  // The launch activity is not set yet, so this code may finish the current activity but not quit
  // the game. The same code quits once the field is filled.
  fcm.Call("onFcm", {2005, "leave"});
  Step();
  EXPECT_EQ(CountCalls("Activity.finish()"), 1);
  EXPECT_FALSE(World::QuitRequested());

  HykbSdk().Class("com.m3839.fcm.sdk.LaunchActivity").SetField("launchActivity", bridge::Object("LaunchActivity"));
  fcm.Call("onFcm", {2005, "leave"});
  Step();
  EXPECT_TRUE(World::QuitRequested());
}

}  // namespace
}  // namespace carbox
