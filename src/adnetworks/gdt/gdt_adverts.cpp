/*
 * Creates GDT's adverts over the bridge and gives each a listener whose callbacks drive what comes
 * next. A load clears isLoaded and OnAdLoaded sets it; showing leaves it alone, so it stays true
 * until the next load. Closing an advert starts that load, and an interstitial's error asks
 * GDTUnityManager for a later one. Show methods pass through CanShow first.
 */
#include "adnetworks/gdt/gdt_adverts.h"

#include "adnetworks/common/callbacks.h"
#include "adnetworks/gdt/gdt_unity_manager.h"
#include "adnetworks/standins/stand_in_sdks.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "services/adverts/ad_manager.h"
#include "services/config/kv_id_manager.h"
#include "services/root/kv_utils.h"

namespace carbox {
namespace {

using bridge::Callback;
using Handle = bridge::Object;

constexpr float kRetryDelay = 10;  ///< s

/// Every callback logs its name and its argument.
Callback Row(const char* name, bridge::Reaction reaction = {}) {
  return {name, 0, fmt::format("{}{}", kGdtLogTag, name), std::move(reaction)};
}
Callback ErrorRow(bridge::Reaction reaction = {}) {
  // The doubled braces come out of fmt::format as {0}, the place for the callback's argument when
  // it is logged.
  return {"OnError", 1, fmt::format("{}OnError{{0}}", kGdtLogTag), std::move(reaction)};
}

/// Logs the advert's price, or why it cannot be shown.
bool CanShow(const Handle& advert, bool isLoaded) {
  // Both tests are needed because the interstitial variants share one flag: after only videoAd has
  // loaded, the flag is true while noVideoAd is still empty.
  if (!advert || !isLoaded) {
    Log::Info("{}{}", kGdtLogTag, isLoaded ? "请先加载广告" : "等待广告加载完成");
    return false;
  }
  Log::Info("{}ecpm={}", kGdtLogTag, advert.Call("GetECPM").ToString());
  Log::Info("{}ecpm level={}", kGdtLogTag, advert.Call("GetECPMLevel").ToString());
  return true;
}

}  // namespace

void GDTRewardVideo::LoadRewardVideoAd() {
  isLoaded = false;
  rewardVideoAd = GdtSdk().New("RewardVideoAD", {KVIDManager::UnionRewardID(), ExampleRewardVideoADListener()});
  // The SDK wants the opposite of volumeOn. It is read at each load, so a later change affects
  // only the next video.
  rewardVideoAd.Call("SetVideoMuted", {!volumeOn});
  rewardVideoAd.Call("SetServerSideVerificationOptions",
                     {Settings::Text("adverts.gdtUserId"), Settings::Text("adverts.gdtCustomData")});
  rewardVideoAd.Call("LoadAD");
}

void GDTRewardVideo::ShowRewardVideoAd() {
  if (CanShow(rewardVideoAd, isLoaded)) {
    rewardVideoAd.Call("ShowAD");
  } else {
    // This also happens while a load is under way; the waiting advert is then replaced and loading
    // begins afresh.
    LoadRewardVideoAd();
  }
}

Handle GDTRewardVideo::ExampleRewardVideoADListener() {
  // Each load makes a new listener and with it a new latch, so a reward cannot carry over to the
  // next video. Both lambdas hold copies, and close depends on seeing what reward set.
  const RewardLatch isGet;
  const auto reward = [isGet](const bridge::Args& args) {
    if (const auto details = KVUtils::ConvertJavaMapToDictionary(args[0].AsObject())) {
      for (const auto& [key, value] : *details) Log::Info("{}{}={}", kGdtLogTag, key, value);
    }
    // The reward counts even if its details cannot be converted; they are only logged.
    isGet.Set();
  };
  const auto close = [isGet, reload = WhileAlive(*this, &GDTRewardVideo::LoadRewardVideoAd)] {
    // Only the reload is tied to this component's life. The outcome is reported even if the
    // component is gone, as long as there is a mediation.
    if (auto* mediation = AdManager::Instance()) {
      isGet.Take() ? mediation->HandleonInterstitialClosed() : mediation->HandleonInterstitialNotFinishClosed();
    }
    reload();
  };
  return bridge::Proxy("IRewardVideoADListener",
                       {Row("OnAdLoaded", WhileAlive(*this, [](GDTRewardVideo& self) { self.isLoaded = true; })),
                        Row("OnVideoCached"),
                        Row("OnAdExposured"),
                        Row("OnVideoCompleted"),
                        Row("OnAdShown", Counted("GDTRewardShow")),
                        Row("OnAdClicked", Counted("GDTRewardClick")),
                        {"OnRewarded", 1, fmt::format("{}OnRewarded", kGdtLogTag), reward},
                        Row("OnAdClosed", close),
                        ErrorRow()});
}

void GDTIntersititial::LoadFullScreenVideoAd() {
  Create(fullScreenVideoAd).Call("SetVideoMuted", {false});
  fullScreenVideoAd.Call("LoadFullScreenAD");
}

const Handle& GDTIntersititial::Create(Handle& variant) {
  // The flag is shared, so loading one variant makes the other two unshowable until OnAdLoaded
  // arrives.
  isLoaded = false;
  return variant = GdtSdk().New("UnifiedInterstitialAd",
                                {KVIDManager::UnionIntersititialVideoID(), UnifiedInterstitialAdListener()});
}

void GDTIntersititial::Show(const Handle& variant, const char* method) const {
  // Unlike the rewarded video, an advert that is not ready is only logged; no load starts here.
  if (CanShow(variant, isLoaded)) variant.Call(method);
}

Handle GDTIntersititial::UnifiedInterstitialAdListener() {
  // The listener serves all three variants, but a retry, like a close, loads the full-screen one.
  // The delay runs in the manager, so the lambda needs nothing from this component.
  const auto retry = [] {
    if (auto* manager = GDTUnityManager::Instance()) manager->LoadFullScreenVideoAdDelay(kRetryDelay);
  };
  std::vector<Callback> rows{
      Row("OnAdLoaded", WhileAlive(*this, [](GDTIntersititial& self) { self.isLoaded = true; })),
      Row("OnAdShown", Counted("GDTFullScreenShow")), Row("OnAdClicked", Counted("GDTFullScreenClicked")),
      Row("OnAdClosed", WhileAlive(*this, &GDTIntersititial::LoadFullScreenVideoAd)), ErrorRow(retry)};
  // These only log. OnAdRenderFail and OnVideoError start no retry; that is left to OnError.
  for (const char* name : {"OnAdExposured", "OnAdLeaveApp", "OnAdRenderSuccess", "OnAdRenderFail", "OnVideoCached",
                           "OnVideoInit", "OnVideoLoading", "OnVideoStarted", "OnVideoPaused", "OnVideoCompleted",
                           "OnVideoError", "OnVideoDetailPageShown", "OnVideoDetailPageClosed"}) {
    rows.push_back(Row(name));
  }
  return bridge::Proxy("IUnifiedInterstitialAdListener", std::move(rows));
}

}  // namespace carbox
