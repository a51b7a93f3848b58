/*
 * Drives the adverts through static methods of Java glue classes, to which it passes the activity,
 * a placement identifier and listener proxies. Both interstitials and the rewarded video are
 * loaded on waking and again after each close, while banner and splash are requested when shown.
 * The loads return no handle to this side, so a later show names just the glue class and its
 * method. The rewarded video's completion and close callbacks communicate through the shared
 * reward latch.
 */
#include "adnetworks/channels/vivo_sdk_mgr.h"

#include "adnetworks/channels/android_ad_tool.h"
#include "adnetworks/standins/stand_in_sdks.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/root/kv_utils.h"

namespace carbox {
namespace {

using bridge::Proxy;
using bridge::Reaction;
using Handle = bridge::Object;

/// Every callback logs its own name.
bridge::Callback Row(const char* name, int argumentCount = 0, Reaction reaction = {}) {
  return {name, argumentCount, name, std::move(reaction)};
}

// Builds the five callbacks that the banner, interstitial and rewarded listeners have in common.
// `ready` is a whole row rather than a reaction because its argument count differs: 1 for the
// banner, which receives an object to show, and 0 for the others. An empty reaction leaves just
// the log entry.
Handle AdListener(const std::string& name, bridge::Callback ready, Reaction failed, Reaction closed) {
  return Proxy("com.vivo.mobilead.unified." + name,
               {std::move(ready), Row("onAdFailed", 1, std::move(failed)), Row("onAdShow"), Row("onAdClick"),
                Row("onAdClose", 0, std::move(closed))});
}

Handle InterstitialListener(Action reload) {
  return AdListener("interstitial.UnifiedVivoInterstitialAdListener", Row("onAdReady"), {}, std::move(reload));
}

// Interstitials leave `completed` empty; the rewarded video uses it to set the reward latch.
Handle MediaListener(Reaction completed = {}) {
  return Proxy("com.vivo.mobilead.unified.base.callback.MediaListener",
               {Row("onVideoStart"), Row("onVideoPause"), Row("onVideoPlay"), Row("onVideoError", 1),
                Row("onVideoCompletion", 0, std::move(completed))});
}

}  // namespace

void VivoSdkMgr::Awake() {
  ChannelAdapter::Awake();
  KeepAcrossScenes(Object());
  Object().SetName("VivoSdkMgr");
  ReadIdentifiers({{"Splash", splashADPosId},
                   {"Banner", bannerADPosId},
                   {"Interstitial_Video", interstitialADPosID_Video},
                   {"Interstitial_Image", interstitialADPosID_Image},
                   {"Reward", rewardADPosID}});
  // These loads pass on the identifiers read above, so they have to come after them.
  LoadVideo();
  LoadImage();
  LoadReward();
}

void VivoSdkMgr::Login() { KVUtils::GetActivity().Call("loginVivoAccount"); }
void VivoSdkMgr::Conf() { KVUtils::GetActivity().Call("fillRealName"); }
void VivoSdkMgr::Jump() { KVUtils::GetActivity().Call("jumpLunTan"); }

void VivoSdkMgr::ExitGame() {
  // Confirming quits the game; cancelling needs no reaction, as nothing has been changed yet.
  KVUtils::GetActivity().Call("ExitGame", {Proxy("com.vivo.unionsdk.open.VivoExitCallback",
                                                 {{"onExitConfirm", 0, "", World::Quit}, {"onExitCancel"}})});
}

void VivoSdkMgr::LoadBanner() {
  // A failure retries this method and not ShowBanner, so the retry goes straight to the request.
  const Handle listener =
      AdListener("banner.UnifiedVivoBannerAdListener", Row("onAdReady", 1, AndroidADTool::AddAndShow),
                 Later(&VivoSdkMgr::LoadBanner), ReportBannerClose);
  VivoSdk().CallStatic("BannerClass", "LoadBannerAd", {KVUtils::GetActivity(), bannerADPosId, listener});
}

void VivoSdkMgr::LoadVideo() {
  VivoSdk().CallStatic("InterstitialVideoClass", "LoadVideoAd",
                       {KVUtils::GetActivity(), interstitialADPosID_Video,
                        InterstitialListener(Now(&VivoSdkMgr::LoadVideo)), MediaListener()});
}

void VivoSdkMgr::LoadImage() {
  VivoSdk().CallStatic(
      "InterstitialVideoClass", "LoadImageAd",
      {KVUtils::GetActivity(), interstitialADPosID_Image, InterstitialListener(Now(&VivoSdkMgr::LoadImage))});
}

void VivoSdkMgr::LoadReward() {
  // This SDK may report one close twice.
  const auto closeOnce = [handled = std::make_shared<bool>(false),
                          end = EndOfRewardedVideo(isRewardComp, Now(&VivoSdkMgr::LoadReward))] {
    if (std::exchange(*handled, true)) return;
    Log::Info("计数控制进入次数");
    end();
  };
  const Handle listener = AdListener("reward.UnifiedVivoRewardVideoAdListener", Row("onAdReady"),
                                     Later(&VivoSdkMgr::LoadReward), closeOnce);
  VivoSdk().CallStatic("RewardVideoClass", "LoadRewardVideo",
                       {KVUtils::GetActivity(), rewardADPosID, listener, MediaListener(isRewardComp.Setter())});
}

void VivoSdkMgr::ShowSplash() {
  StopRetries();
  const Handle listener = Proxy("com.vivo.ad.splash.SplashAdListener",
                                {Row("onADPresent"), Row("onNoAD", 1), Row("onADClicked"), Row("onADDismissed")});
  VivoSdk().CallStatic(KVUtils::IsLandScreen() ? "LandSplashActivity" : "SplashActivity", "ShowSplash",
                       {KVUtils::GetActivity(), splashADPosId, listener});
}

void VivoSdkMgr::ShowBanner() {
  // Drops a retry left by an earlier failed banner, which would otherwise load a second one beside
  // this request.
  StopRetries();
  LoadBanner();
}

void VivoSdkMgr::HideBanner() {
  AndroidADTool::HideBanner();
  // Without this, a pending LoadBanner retry could bring the banner back after it was hidden.
  StopRetries();
}

void VivoSdkMgr::Show(const char* glueClass, const char* method) {
  StopRetries();
  VivoSdk().CallStatic(glueClass, method, {KVUtils::GetActivity()});
}

}  // namespace carbox
