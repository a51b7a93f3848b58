/*
 * Requests adverts from the Pangle SDK, keeps the handles that arrive and shows them on demand. A
 * load describes the advert with a Slot and passes it on with a listener, which later fills the
 * matching field. A show uses that field, so it needs an earlier load to have been answered.
 * InitializeSDK comes first, with the app id and placements already set.
 */
#include "adnetworks/pangle/adbu_manager_unity.h"

#include "adnetworks/common/callbacks.h"
#include "adnetworks/standins/stand_in_sdks.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/settings.h"
#include "services/root/kv_utils.h"

namespace carbox {
namespace {

using Handle = bridge::Object;

constexpr const char* kPresenter = "Pangle.AdPresenter";
// 30000 ms makes 30 seconds between banner slides.
constexpr int kBannerSlideMs = 30000;

/// Describes the advert that a load asks for.
class Slot {
 public:
  // 1080 by 1920 is the starting image size; a later ImageSize call replaces it, as the native
  // loads do.
  explicit Slot(const std::string& placement) {
    slot.Answer("getCodeId", placement);
    ImageSize(1080, 1920);
  }

  // Returns the slot itself so that settings can be chained.
  Slot& Set(const char* name, bridge::Value value) {
    slot.SetField(name, std::move(value));
    return *this;
  }
  Slot& ImageSize(int width, int height) { return Set("imageWidth", width).Set("imageHeight", height); }
  Slot& ExpressView(int width, int height) { return Set("expressViewWidth", width).Set("expressViewHeight", height); }
  Slot& DeepLinks() { return Set("supportDeepLink", true); }
  Slot& Horizontal() { return Set("orientation", "horizontal"); }
  Slot& OneAdvert() { return Set("adCount", 1); }

  // Lets a slot go straight to Load. The reference points into the slot, so a temporary one serves
  // only until the end of the full call expression.
  operator const Handle&() const { return slot; }

 private:
  Handle slot{"Pangle.AdSlot"};
};

void Dispose(Handle& advert) {
  // The field is emptied before the call, so a callback during Dispose finds nothing held, and
  // disposing twice does nothing the second time.
  if (advert) std::exchange(advert, {}).Call("Dispose");
}

// Logs an error when nothing is held, so callers need no message of their own.
bool IsHeld(const Handle& advert) {
  if (!advert) Log::Error("请先加载广告");
  return static_cast<bool>(advert);
}

Handle GetNativeAdManager() {
  return PangleSdk().CallStatic("com.bytedance.android.NativeAdManager", "getNativeAdManager").AsObject();
}

}  // namespace

void ADBUManagerUnity::InterstitialFinish() {
  onInterstitialClosed();
  Log::Info("***********************buRewardFinish");
}

void ADBUManagerUnity::InterstitialNotFinish() {
  onInterstitialNotFinishClosed();
  Log::Info("********************buRewardNotFinish");
}

void ADBUManagerUnity::InitializeSDK() {
  const auto loadOnSuccess = [load = WhileAlive(*this, &ADBUManagerUnity::InitLoadAD)](const bridge::Args& args) {
    // Loading starts only if the first argument is true. A failed start is logged and not tried
    // again here.
    if (args[0].AsBool()) load();
  };
  const Handle callback = bridge::Proxy(
      "PangleInitializeCallBack", {{"OnInitialized", 2, "`````````````````初始化``````{0}-----{1}", loadOnSuccess}});
  PangleSdk().CallStatic("Pangle", "InitializeSDK", {appID, callback});
}

// Spreads the first loads out: the rewarded video after 0.5 seconds, the other three 0.1 seconds
// later, at about 0.6. Feed and splash are left to their own calls.
Routine ADBUManagerUnity::LoadADAction() {
  co_await Seconds(0.5f);
  Log::Info("+++++++++++++LoadOtherBU");
  LoadExpressRewardAd();
  co_await Seconds(0.1f);
  LoadExpressFullScreenVideoAd();
  LoadExpressInterstitialAd();
  LoadExpressBannerAd();
}

void ADBUManagerUnity::Load(const char* loader, const Handle& slot, const Handle& listener) {
  PangleSdk().CallStatic("Pangle", "RequestPermissionIfNecessary");
  // The native loader is created at the first load and reused by later ones; the loader argument
  // names the method to call on it.
  if (!adNative) adNative = PangleSdk().CallStatic("Pangle", "CreateAdNative").AsObject();
  adNative.Call(loader, {slot, listener});
}

// ---- Videos

void ADBUManagerUnity::LoadRewardAd() {
  // The old video goes before the new one is requested, so none is held until OnRewardVideoAdLoad
  // arrives.
  Dispose(rewardAd);
  Slot slot(rewardID);
  slot.DeepLinks().Horizontal().Set("userID", Settings::Text("adverts.pangleUserId")).Set("mediaExtra", "media_extra");
  Load("LoadRewardVideoAd", slot, RewardVideoAdListener());
}

void ADBUManagerUnity::LoadExpressRewardAd() {
  LoadRewardAd();
  Log::Info("#############################LoadRewardAD:{}", rewardID);
}

void ADBUManagerUnity::ShowRewardAd() {
  if (IsHeld(rewardAd)) rewardAd.Call("Show");
}

void ADBUManagerUnity::ShowExpressRewardAd() {
  ShowRewardAd();
  // A video being shown stays in the field until it closes, so this loads only when there was none
  // to show.
  if (!rewardAd) LoadExpressRewardAd();
}

void ADBUManagerUnity::LoadFullScreenVideoAd() {
  Dispose(fullScreenVideoAd);
  Load("LoadFullScreenVideoAd", Slot(videoID).DeepLinks().Horizontal(), FullScreenVideoAdListener());
}

void ADBUManagerUnity::LoadExpressFullScreenVideoAd() {
  Load("LoadFullScreenVideoAd", Slot(videoID).DeepLinks().Horizontal(), FullScreenVideoAdListener());
  Log::Info("#############################LoadFullScreenAD:{}", videoID);
}

void ADBUManagerUnity::ShowFullScreenVideoAd() {
  if (IsHeld(fullScreenVideoAd)) fullScreenVideoAd.Call("Show");
}

void ADBUManagerUnity::ShowExpressFullScreenVideoAd() {
  ShowFullScreenVideoAd();
  if (!fullScreenVideoAd) LoadExpressFullScreenVideoAd();
}

// ---- Express adverts

void ADBUManagerUnity::LoadExpressBannerAd() {
  Dispose(expressAds[kBanner]);
  Load("LoadExpressBannerAd", Slot(bannerID).ExpressView(320, 50).DeepLinks().OneAdvert().Horizontal(),
       ExpressAdListener(kBanner));
}

void ADBUManagerUnity::ShowExpressBannerAd() {
  const Handle& banner = expressAds[kBanner];
  // Unlike the interstitial and the feed, a missing banner does not start a load here.
  if (!IsHeld(banner)) return;
  banner.Call("SetSlideIntervalTime", {kBannerSlideMs});
  banner.Call("SetDownloadListener", {AppDownloadListener()});
  PangleSdk().CallStatic(
      kPresenter, "ShowExpressBannerAd",
      {KVUtils::GetActivity(), banner, ExpressAdInteractionListener(kBanner), ExpressAdDislikeCallback(kBanner)});
}

void ADBUManagerUnity::HideExpressBannerAd() {
  // Also discards a banner that was loaded but not yet shown. DestroyExpress empties the slot,
  // which leaves the load that follows nothing to dispose of.
  DestroyExpress(kBanner);
  LoadExpressBannerAd();
}

void ADBUManagerUnity::LoadExpressInterstitialAd() {
  Dispose(expressAds[kInterstitial]);
  const int width = Screen::Width();
  // The division is done first, in whole numbers: a width of 1080 gives 1080 / 200 = 5, then a
  // height of 5 * 300 = 1500.
  Load("LoadExpressInterstitialAd", Slot(intersititialID).ExpressView(width, width / 200 * 300).DeepLinks().OneAdvert(),
       ExpressAdListener(kInterstitial));
  Log::Info("#############################LoadInterstitialAd:{}", intersititialID);
}

void ADBUManagerUnity::ShowExpressInterstitialAd() {
  const Handle& interstitial = expressAds[kInterstitial];
  // With none held, the call logs, starts a load and ends; the advert is not shown when it
  // arrives, so another call is needed.
  if (!IsHeld(interstitial)) return LoadExpressInterstitialAd();
  interstitial.Call("SetDownloadListener", {AppDownloadListener()});
  PangleSdk().CallStatic(kPresenter, "ShowExpressInterstitialAd",
                         {KVUtils::GetActivity(), interstitial, ExpressAdInteractionListener(kInterstitial)});
}

void ADBUManagerUnity::LoadExpressFeedAd() {
  Dispose(expressAds[kFeed]);
  // Feed adverts use the interstitial's placement, but are kept in their own slot.
  Load("LoadNativeExpressAd", Slot(intersititialID).ExpressView(350, 0).DeepLinks().OneAdvert().Horizontal(),
       ExpressAdListener(kFeed));
}

void ADBUManagerUnity::ShowExpressFeedAd() {
  const Handle& feed = expressAds[kFeed];
  if (!IsHeld(feed)) return LoadExpressFeedAd();
  feed.Call("SetDownloadListener", {AppDownloadListener()});
  PangleSdk().CallStatic(
      kPresenter, "ShowExpressFeedAd",
      {KVUtils::GetActivity(), feed, ExpressAdInteractionListener(kFeed), ExpressAdDislikeCallback(kFeed)});
}

void ADBUManagerUnity::DestroyExpress(ExpressKind kind) {
  // Goes through the presenter, which also puts express adverts on screen, instead of calling
  // Dispose on the handle. The slot is emptied as the argument is built, so it is already free
  // during the call.
  if (expressAds[kind]) PangleSdk().CallStatic(kPresenter, "DestoryExpressAd", {std::exchange(expressAds[kind], {})});
}

// ---- Splashes and native adverts

void ADBUManagerUnity::LoadExpressSplashAd() {
  Slot slot(splashID);
  slot.ExpressView(Screen::Width(), Screen::Height())
      .Set("splashButtonType", "downloadBar")
      .Set("downloadType", "popUp");
  // No field is checked or cleared first, since SplashAdListener shows the splash as soon as it
  // arrives.
  Load("LoadSplashAd", slot, SplashAdListener());
}

void ADBUManagerUnity::LoadSplashAd() {
  Log::Info("#####ShowBUSpash:{}", splashID);
  Load("LoadSplashAd", Slot(splashID), SplashAdListener());
}

void ADBUManagerUnity::LoadNativeBannerAd() {
  Dispose(mBannerAd);
  const int width = Screen::Width();
  // Whole-number steps again: a width of 1200 gives 2 * 257 = 514, and 1080 gives 1 * 257 = 257.
  Load("LoadNativeBannerAd", Slot(bannerID).ImageSize(width, width / 600 * 257).DeepLinks().OneAdvert(),
       NativeAdListener());
}

void ADBUManagerUnity::ShowNativeBannerAd() {
  // Shows only what is held; a missing advert is logged and not requested.
  if (IsHeld(mBannerAd)) GetNativeAdManager().Call("showNativeBannerAd", {KVUtils::GetActivity(), mBannerAd});
}

void ADBUManagerUnity::LoadNativeIntersititialAd() {
  Dispose(mIntersititialAd);
  Load("LoadNativeInteractionAd", Slot(intersititialID).ImageSize(600, 257).DeepLinks().OneAdvert(),
       NativeAdListener());
}

void ADBUManagerUnity::ShowNativeIntersititialAd() {
  if (!IsHeld(mIntersititialAd)) return;
  GetNativeAdManager().Call("showNativeIntersititialAd", {KVUtils::GetActivity(), mIntersititialAd});
}

void ADBUManagerUnity::DisposeAds() {
  rewardAd = fullScreenVideoAd = mBannerAd = mIntersititialAd = splashAd = {};
  // Empty slots are skipped by DestroyExpress, so this can run at any stage of loading.
  for (const ExpressKind kind : {kFeed, kBanner, kInterstitial}) DestroyExpress(kind);
}

}  // namespace carbox
