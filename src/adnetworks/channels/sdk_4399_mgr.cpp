/*
 * Runs a channel's adverts through Java proxies. Start-up reads the placement identifiers,
 * initialises the SDK and, once that reports success, loads the interstitial and both videos. Each
 * of these loads builds a listener that leads back to the same load method after a failure or a
 * close, so the stored handle is replaced by a new advert. Banner and splash keep no handle and
 * are requested when shown. The show methods cancel pending retries first, then pass their Java
 * calls to KVUtils::ActionRunRannable with copies of what the calls need.
 */
#include "adnetworks/channels/sdk_4399_mgr.h"

#include "adnetworks/channels/android_ad_tool.h"
#include "adnetworks/standins/stand_in_sdks.h"
#include "engine/bridge/runtime.h"
#include "engine/core/log.h"
#include "services/root/kv_utils.h"

namespace carbox {
namespace {

using Handle = bridge::Object;

enum Orientation { VERTICAL = 1, HORIZONTAL = 2 };

// Takes the class name without its package: "AdUnionBanner" becomes
// "com.mob4399.adunion.AdUnionBanner".
Handle New(const std::string& name, const bridge::Args& args = {}) {
  return AdUnionSdk().New("com.mob4399.adunion." + name, args);
}

// A row holds the Java method's name, its argument count, a log text and a reaction; whatever
// follows the name may be left out.
Handle Listener(const std::string& name, std::vector<bridge::Callback> callbacks) {
  return bridge::Proxy("com.mob4399.adunion.listener." + name, std::move(callbacks));
}

/// The splash gets a frame of its own in the activity's root layout, for as long as it is up.
void LoadSplash(const std::string& posId) {
  const Handle activity = KVUtils::GetActivity();
  const Handle splashContainer = bridge::Java().New("android.widget.FrameLayout", {activity});
  activity.Call("getRootLayout").AsObject().Call("addView", {splashContainer});
  // The callbacks can arrive after this function has returned, so the lambda keeps its own copy of
  // the handle. Dismissal, failure and a click all remove the frame, which would otherwise stay in
  // the root layout.
  const auto remove = [splashContainer] { KVUtils::RemoveFromSuperView(splashContainer); };
  const Handle listener =
      Listener("OnAuSplashAdListener", {{"onSplashDismissed", 0, "splash clo loaded", remove},
                                        {"onSplashLoadFailed", 1, "splash onSplashLoadFailed{0}", remove},
                                        {"onSplashClicked", 0, "onSplashClicked", remove}});
  New("AdUnionSplash").Call("loadSplashAd", {activity, splashContainer, posId, listener});
  Log::Info("splash load posId = {}", posId);
}

}  // namespace

void SDK_4399_Mgr::Start() {
  ReadIdentifiers({{"AppId", appId},
                   {"Banner", bannerId},
                   {"Splash", splash},
                   {"Inter_pic", inter_pic},
                   {"Inter_video", inter_video},
                   {"Reward", reward}});
  // No advert is loaded before the SDK reports success. If initialisation fails, the three handles
  // stay empty and the show methods do nothing with them.
  const Handle listener =
      Listener("OnAuInitListener", {{"onSucceed", 0, "", Now(&SDK_4399_Mgr::LoadAll)}, {"onFailed", 1}});
  AdUnionSdk().CallStatic("com.mob4399.adunion.AdUnionSDK", "init", {KVUtils::GetActivity(), appId, false, listener});
}

void SDK_4399_Mgr::LoadAll() {
  LoadInterstitial();
  LoadRewardVideo();
  LoadFullScreenVideo();
}

void SDK_4399_Mgr::LoadInterstitial() {
  // A failed load and a close share this one delayed reload.
  const Action retry = Later(&SDK_4399_Mgr::LoadInterstitial);
  const Handle listener =
      Listener("OnAuInterstitialAdListener",
               {{"onInterstitialLoaded", 0, "interstitial loaded---"},
                {"onInterstitialLoadFailed", 1, "interstitial onInterstitialLoadFailed---：{0}", retry},
                {"onInterstitialClicked"},
                {"onInterstitialClosed", 0, "", retry}});
  interstitial = New("AdUnionInterstitial", {KVUtils::GetActivity(), inter_pic, listener});
}

void SDK_4399_Mgr::LoadFullScreenVideo() {
  const Action retry = Later(&SDK_4399_Mgr::LoadFullScreenVideo);
  const Handle listener =
      Listener("OnAuFullScreenVideoAdListener", {{"onVideoAdLoaded", 0, "-onVideoAdLoaded-"},
                                                 {"onVideoAdShow", 0, "-onVideoAdShow-"},
                                                 {"onAdVideoBarClick", 0, "-onAdVideoBarClick-"},
                                                 {"onVideoAdFailed", 1, "-onVideoAdFailed-：{0}", retry},
                                                 {"onVideoAdClosed", 0, "-onVideoAdClosed-", retry},
                                                 {"onVideoAdComplete", 1, "-onVideoAdComplete-:{0}"}});
  // The enum goes to Java as a plain integer, here 2.
  fullScreenVideo =
      New("AdUnionFullScreenVideo", {KVUtils::GetActivity(), inter_video, static_cast<int>(HORIZONTAL), listener});
}

void SDK_4399_Mgr::LoadRewardVideo() {
  // Completion sets the shared latch and the close hands it on, so a video closed before its end
  // arrives there with the latch unset. The reload after a close uses Now; only a failed load
  // waits for Later.
  const Work load = &SDK_4399_Mgr::LoadRewardVideo;
  const Handle listener =
      Listener("OnAuRewardVideoAdListener",
               {{"onVideoAdLoaded", 0, "-onVideoAdLoaded-"},
                {"onVideoAdShow", 0, "-onVideoAdShow-"},
                {"onVideoAdClicked", 0, "-onVideoAdClicked-"},
                {"onVideoAdFailed", 1, "-onVideoAdFailed-：{0}", Later(load)},
                {"onVideoAdComplete", 0, "-onVideoAdComplete-", isRewardComp.Setter()},
                {"onVideoAdClosed", 0, "-onVideoAdClosed-", EndOfRewardedVideo(isRewardComp, Now(load))}});
  rewardVideo = New("AdUnionRewardVideo", {KVUtils::GetActivity(), reward, listener});
}

void SDK_4399_Mgr::ShowBanner() {
  // A failed load schedules this very method, so a call made in the meantime must drop that retry
  // or the banner would be requested twice.
  StopRetries();
  const auto closed = [] {
    AndroidADTool::HideBanner();
    ReportBannerClose();
  };
  const Handle listener = Listener(
      "OnAuBannerAdListener", {{"onBannerLoaded", 1, "Banner loaded", AndroidADTool::AddAndShow},
                               {"onBannerFailed", 1, "Banner onBannerLoadFailed:{0}", Later(&SDK_4399_Mgr::ShowBanner)},
                               {"onBannerClicked", 0, "Banner Clicked"},
                               {"onBannerClosed", 0, "close Banner", closed}});
  Log::Info("loadBanner---");
  KVUtils::ActionRunRannable([listener, posId = bannerId] {
    New("AdUnionBanner", {KVUtils::GetActivity(), posId, listener}).Call("loadAd");
  });
}

void SDK_4399_Mgr::HideBanner() {
  StopRetries();
  AndroidADTool::HideBanner();
}

void SDK_4399_Mgr::ShowSplash() {
  StopRetries();
  KVUtils::ActionRunRannable([posId = splash] { LoadSplash(posId); });
}

void SDK_4399_Mgr::ShowInterstitial() {
  StopRetries();
  // The handle is empty until the first load. Unlike the videos, this advert is not asked whether
  // it is ready.
  if (interstitial) KVUtils::ActionRunRannable([advert = interstitial] { advert.Call("show"); });
}

void SDK_4399_Mgr::ShowIfReady(const Handle& video) {
  StopRetries();
  if (!video) return;
  // The parameter refers to a member that the next load overwrites, so the work holds its own
  // copy, and the question and the show reach the same advert. Asking inside the work puts the
  // check right before the show.
  KVUtils::ActionRunRannable([video] {
    if (video.Call("isReady").AsBool()) video.Call("show");
  });
}

}  // namespace carbox
