/*
 * Builds the callback objects that the Pangle SDK calls while it loads and shows adverts. A load
 * listener stores the arriving advert in the manager's field for its kind, and an interaction
 * listener counts shows and clicks. Closing a video, banner or express interstitial starts the
 * next load, which keeps the manager stocked. The splash differs, as it is shown the moment it
 * arrives. Callbacks can outlive the manager, so those that need it check for it first.
 */
#include "adnetworks/common/callbacks.h"
#include "adnetworks/pangle/adbu_manager_unity.h"
#include "adnetworks/standins/stand_in_sdks.h"
#include "engine/core/log.h"
#include "services/adverts/kv_ad_manager.h"
#include "services/root/kv_utils.h"

namespace carbox {
namespace {

using bridge::Args;
using bridge::Proxy;
using Handle = bridge::Object;
using Manager = ADBUManagerUnity;

constexpr auto kError = bridge::Callback::kError;
// Compared both with a splash's own interaction type and with the type passed to its click
// callback.
constexpr int kInteractionTypeDownload = 4;

// Reads index 0, so callers test IsEmpty first.
Handle FirstOf(const Handle& list) { return list.Call("get", {0}).AsObject(); }
// A null handle counts as empty, and the short circuit keeps size from being called on it.
bool IsEmpty(const Handle& list) { return !list || list.Call("size").AsInt() == 0; }

Handle GetSplashAdManager() {
  return PangleSdk().CallStatic("com.bytedance.android.SplashAdManager", "getSplashAdManager").AsObject();
}

// The method name is sent over the bridge as text, so its spelling has to match the receiving
// side.
void RemoveSplashView() { GetSplashAdManager().Call("destorySplashView", {KVUtils::GetActivity()}); }

}  // namespace

// The listeners are attached before the video is stored, so ShowRewardAd cannot show one whose
// closing would go unnoticed. OnRewardVideoCached appears twice because its two forms differ in
// argument count. An error is only logged; no retry starts here.
Handle Manager::RewardVideoAdListener() {
  const auto hold = [](Manager& self, const Handle& video) {
    video.Call("SetInteractionListener", {self.RewardAdInteractionListener()});
    video.Call("SetDownloadListener", {AppDownloadListener()});
    self.rewardAd = video;
  };
  return Proxy("IRewardVideoAdListener", {{"OnRewardVideoAdLoad", 1, "OnRewardVideoAdLoad", WhileAlive(*this, hold)},
                                          {"OnError", 2, "OnRewardError: {1}", {}, kError},
                                          {"OnRewardVideoCached", 0, "OnRewardVideoCached"},
                                          {"OnRewardVideoCached", 1, "OnRewardVideoCached RewardVideoAd ad"}});
}

Handle Manager::RewardAdInteractionListener() {
  // Carries the verdict from OnRewardVerify to OnAdClose. Each video gets its own listener and so
  // its own latch, which keeps one video's verdict from reaching the next. A verify of true and
  // then a close reports InterstitialFinish; a verify of false reports InterstitialNotFinish.
  // OnVideoComplete plays no part in it.
  const RewardLatch isFinish;
  const auto verify = [isFinish](const Args& args) { isFinish.Set(args[0].AsBool()); };
  const auto close = [isFinish, self = Ref<Manager>(this)] {
    // The used video is dropped before the outcome is reported, so a subscriber that reacts by
    // asking for a video does not find the old one.
    if (self) self->rewardAd = {};
    // Reported even when the manager has gone, as both methods are static. The manager is tested
    // again afterwards because subscribers run in between.
    isFinish.Take() ? InterstitialFinish() : InterstitialNotFinish();
    if (self) self->LoadExpressRewardAd();
  };
  return Proxy("IRewardAdInteractionListener",
               {{"OnAdShow", 0, "rewardVideoAd show", Counted("BuShowRewardAd")},
                {"OnAdVideoBarClick", 0, "rewardVideoAd bar click", Counted("BuClickRewardAd")},
                {"OnVideoSkip", 0, "again rewardVideoAd skip"},
                {"OnVideoComplete", 0, "rewardVideoAd complete"},
                {"OnVideoError", 0, "rewardVideoAd error", {}, kError},
                {"OnRewardVerify", 3, "verify:{0} amount:{1} name:{2}", verify},
                {"OnAdClose", 0, "rewardVideoAd close", close}});
}

// Follows the same steps as the rewarded video, with its own field and counters.
Handle Manager::FullScreenVideoAdListener() {
  const auto hold = [](Manager& self, const Handle& video) {
    video.Call("SetInteractionListener", {self.FullScreenAdInteractionListener()});
    video.Call("SetDownloadListener", {AppDownloadListener()});
    self.fullScreenVideoAd = video;
  };
  return Proxy("IFullScreenVideoAdListener",
               {{"OnFullScreenVideoAdLoad", 1, "OnFullScreenAdLoad", WhileAlive(*this, hold)},
                {"OnError", 2, "OnFullScreenError: {1}", {}, kError},
                {"OnFullScreenVideoCached", 0, "OnFullScreenVideoCached"},
                {"OnFullScreenVideoCached", 1, "OnFullScreenVideoCached FullScreenVideoAd ad"}});
}

Handle Manager::FullScreenAdInteractionListener() {
  // The closed video is dropped and its successor requested. No outcome is reported, so neither
  // closing event of the manager follows a full-screen video.
  const auto replace = [](Manager& self) {
    self.fullScreenVideoAd = {};
    self.LoadExpressFullScreenVideoAd();
  };
  return Proxy("IFullScreenVideoAdInteractionListener",
               {{"OnAdShow", 0, "fullScreenVideoAd show", Counted("BuShowFullScreenAD")},
                {"OnAdVideoBarClick", 0, "fullScreenVideoAd bar click", Counted("BuClickFullScreenAD")},
                {"OnAdClose", 0, "fullScreenVideoAd close", WhileAlive(*this, replace)},
                {"OnVideoComplete", 0, "fullScreenVideoAd complete"},
                {"OnVideoError", 0, "fullScreenVideoAd OnVideoError"},
                {"OnSkippedVideo", 0, "fullScreenVideoAd OnSkippedVideo"}});
}

// One listener serves all express kinds, with the kind captured to pick the slot in expressAds.
Handle Manager::ExpressAdListener(ExpressKind kind) {
  const auto hold = [kind](Manager& self, const Handle& list) {
    // An empty result leaves the slot as it was.
    if (IsEmpty(list)) return;
    const Handle& advert = self.expressAds[kind] = FirstOf(list);
    // Banner and interstitial get their listeners when they are shown; a feed advert gets them on
    // arrival as well.
    if (kind != kFeed) return;
    advert.Call("SetInteractionListener", {self.ExpressAdInteractionListener(kFeed)});
    advert.Call("SetDownloadListener", {AppDownloadListener()});
  };
  return Proxy("IExpressAdListener", {{"OnExpressAdLoad", 1, "OnExpressAdLoad", WhileAlive(*this, hold)},
                                      {"OnError", 2, "onExpressAdError: {1}", {}, kError}});
}

Handle Manager::ExpressAdInteractionListener(ExpressKind kind) {
  const auto close = [kind, self = Ref<Manager>(this)] {
    // BannerClose is told even if the manager has gone. The reload then disposes of the closed
    // advert, as each express load starts by clearing its slot. A closed feed advert is not
    // replaced.
    if (kind == kBanner) KVADManager::BannerClose();
    if (self && kind == kBanner) self->LoadExpressBannerAd();
    if (self && kind == kInterstitial) self->LoadExpressInterstitialAd();
  };
  // Every row takes no arguments and logs its name and the kind's number, at error level even for
  // ordinary events.
  const auto row = [kind](const char* name, bridge::Reaction reaction = {}) {
    return bridge::Callback{name, 0, fmt::format("express {},type:{}", name, static_cast<int>(kind)),
                            std::move(reaction), kError};
  };
  return Proxy("IExpressAdInteractionListener",
               {row("OnAdClicked", Counted("BuClickInteractionAD")), row("OnAdShow", Counted("BuShowInteractionAD")),
                row("OnAdViewRenderError"), row("OnAdViewRenderSucc"), row("onAdRemoved"), row("OnAdClose", close)});
}

Handle Manager::ExpressAdDislikeCallback(ExpressKind kind) {
  // Choosing a reason removes the advert but loads no other. The slot stays empty until a later
  // load, while a cancel changes nothing.
  const auto remove = [kind](Manager& self) { self.DestroyExpress(kind); };
  return Proxy("IDislikeInteractionListener",
               {{"OnCancel", 0, "express dislike OnCancel", {}, kError},
                {"OnShow", 0, "express dislike OnShow", {}, kError},
                {"OnSelected", 1, "express dislike OnSelected:{0}", WhileAlive(*this, remove), kError}});
}

Handle Manager::NativeAdListener() {
  const auto hold = [](Manager& self, const Handle& list) {
    // Both native loads use this listener, and one arriving advert fills both fields, whichever
    // load asked for it.
    if (!IsEmpty(list)) self.mBannerAd = self.mIntersititialAd = FirstOf(list);
  };
  return Proxy("INativeAdListener", {{"OnNativeAdLoad", 1, "OnNativeAdLoad", WhileAlive(*this, hold)},
                                     {"OnError", 2, "OnNativeAdError: {1}", {}, kError}});
}

Handle Manager::SplashAdListener() {
  // Loading and showing are one step here. The interaction listener has to be attached before
  // showSplashAd, since its callbacks are what take the view down again. Errors and timeouts are
  // only logged.
  const auto show = [](Manager& self, const Handle& splash) {
    if (!splash) return;
    self.splashAd = splash;
    Log::Info("splash load Onsucc:");
    splash.Call("SetInteractionListener", {SplashAdInteractionListener()});
    if (splash.Call("GetInteractionType").AsInt() == kInteractionTypeDownload) {
      Log::Info("splash is download type ");
      splash.Call("SetDownloadListener", {AppDownloadListener()});
    }
    GetSplashAdManager().Call("showSplashAd", {KVUtils::GetActivity(), splash});
  };
  return Proxy("ISplashAdListener", {{"OnSplashAdLoad", 1, "", WhileAlive(*this, show)},
                                     {"OnError", 2, "splash load Onerror:{0}:{1}"},
                                     {"OnTimeout", 0, "splash OnTimeout "}});
}

Handle Manager::SplashAdInteractionListener() {
  const auto click = [](const Args& args) {
    // A download click leaves the splash up; any other type takes it down at once. Both are
    // counted.
    if (args[0].AsInt() != kInteractionTypeDownload) RemoveSplashView();
    KVAnalyst::EventAddTime("BuClickSplashAd");
  };
  return Proxy("ISplashAdInteractionListener", {{"OnAdShow", 0, "splash Ad OnAdShow", Counted("BuShowSplashAd")},
                                                {"OnAdClicked", 1, "splash Ad OnAdClicked type {0}", click},
                                                {"OnAdSkip", 0, "splash Ad OnAdSkip", RemoveSplashView},
                                                {"OnAdTimeOver", 0, "splash Ad OnAdTimeOver", RemoveSplashView},
                                                {"OnAdClose", 0, "", RemoveSplashView}});
}

// Only reports progress and touches no manager state, so it is static and serves every kind of
// advert.
Handle Manager::AppDownloadListener() {
  return Proxy("IAppDownloadListener", {{"OnIdle"},
                                        {"OnDownloadActive", 0, "下载中，点击下载区域暂停"},
                                        {"OnDownloadPaused", 0, "下载暂停，点击下载区域继续"},
                                        {"OnDownloadFailed", 0, "下载失败，点击下载区域重新下载", {}, kError},
                                        {"OnDownloadFinished", 0, "下载完成，点击下载区域重新下载"},
                                        {"OnInstalled", 0, "安装完成，点击下载区域打开"}});
}

}  // namespace carbox
