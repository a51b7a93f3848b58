/*
 * Loads adverts through static Java glue methods and gives each show a separate interaction
 * listener. Waking reads the identifiers and then loads both interstitials and the rewarded video.
 * A banner takes two steps: a successful request triggers the call that displays it, and a failure
 * in either step leads back to the request. Interstitials share one static cool-down, which a
 * close starts and Update runs down. For the rewarded video, a latch carries the completion signal
 * to the dismissal callback.
 */
#include "adnetworks/channels/xiaomi_sdk_mgr.h"

#include "adnetworks/standins/stand_in_sdks.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "services/root/kv_utils.h"

namespace carbox {
namespace {

using Handle = bridge::Object;

constexpr float kInterstitialGap = 30;  ///< s

// A `$` in the names passed here separates a nested Java interface from its enclosing class, as
// Java's binary names require.
Handle Listener(const std::string& name, std::vector<bridge::Callback> callbacks) {
  return bridge::Proxy("com.miui.zeus.mimo.sdk." + name, std::move(callbacks));
}

// The work copies the two pointers but not the text behind them, so callers must pass strings that
// live on, such as literals. The arguments are copied whole.
void Post(const char* glueClass, const char* method, const bridge::Args& args = {}) {
  KVUtils::ActionRunRannable([=] { XiaomiSdk().CallStatic(glueClass, method, args); });
}

}  // namespace

void XiaomiSDKMgr::Awake() {
  ChannelAdapter::Awake();
  ReadIdentifiers({{"Interstitial_Video", interstitialPosId},
                   {"Interstitial_Image", interstitialPicPosId},
                   {"Reward", rewardPosId},
                   {"Banner", bannerPosId}});
  LoadInterstitial();
  LoadReward();
  XiaomiSdk().CallStatic("InterstitialClass", "LoadPicAd", {interstitialPicPosId, InterstitialLoadListener()});
}

// The value keeps falling below zero, which does no harm because the check asks only whether it is
// above zero.
void XiaomiSDKMgr::Update() { interstitialCD -= Time::Delta(); }

void XiaomiSDKMgr::AgreeWithPri() { KVUtils::GetActivity().Call("Agree"); }
void XiaomiSDKMgr::ExitGame() { KVUtils::GetActivity().Call("ExitGame"); }

// ---- Banner

void XiaomiSDKMgr::ShowBanner() {
  // Retries call RequestBanner directly; cancelling them here keeps an older failed request from
  // running beside the new one.
  StopRetries();
  RequestBanner();
}

void XiaomiSDKMgr::HideBanner() {
  StopRetries();
  Post("BannerClass", "HideBannerView");
}

void XiaomiSDKMgr::RequestBanner() {
  const Handle listener =
      Listener("BannerAd$BannerLoadListener",
               {{"onBannerAdLoadSuccess", 0, "Banner视频加载成功", Now(&XiaomiSDKMgr::ShowLoadedBanner)},
                {"onAdLoadFailed", 2, "Banner视频加载失败  {0}   {1}", Later(&XiaomiSDKMgr::RequestBanner)}});
  Post("BannerClass", "ReqAd", {bannerPosId, listener});
}

// Second step of the banner, reached from the load listener's success callback. A rendering
// failure starts over with a new request, since the display step depends on a loaded banner.
void XiaomiSDKMgr::ShowLoadedBanner() {
  const Handle listener =
      Listener("BannerAd$BannerInteractionListener",
               {{"onAdClick", 0, "Banner视频被点击"},
                {"onAdShow", 0, "Banner视频展示"},
                {"onRenderSuccess", 0, "Banner视频渲染成功"},
                {"onAdDismiss", 0, "Banner视频消失", ReportBannerClose},
                {"onRenderFail", 2, "Banner视频渲染失败  {0}   {1}", Later(&XiaomiSDKMgr::RequestBanner)}});
  XiaomiSdk().CallStatic("BannerClass", "LoadAd", {KVUtils::GetActivity(), listener});
}

// ---- Interstitials

Handle XiaomiSDKMgr::InterstitialLoadListener() {
  return Listener("InterstitialAd$InterstitialAdLoadListener",
                  {{"onAdLoadSuccess", 0, "插屏加载成功"},
                   {"onAdLoadFailed", 2, "插屏加载失败  {0}   {1}", Later(&XiaomiSDKMgr::LoadInterstitial)}});
}

void XiaomiSDKMgr::LoadInterstitial() {
  XiaomiSdk().CallStatic("InterstitialClass", "LoadAd", {interstitialPosId, InterstitialLoadListener()});
}

void XiaomiSDKMgr::ShowAfterCoolDown(const char* method) {
  // A refused call returns before StopRetries, so a load retry that is already pending survives
  // it.
  if (interstitialCD > 0) return Log::Info("------------小米插屏CD中.....");
  StopRetries();
  // The gap is counted from the close, not from the show. If an advert closes at second 0, a call
  // at second 12 finds about 18 left and is refused, and one after second 30 goes through. An
  // advert that fails to render starts no gap. The cool-down is static, so the lambda can set it
  // without capturing the manager.
  const auto closed = [reload = Now(&XiaomiSDKMgr::LoadInterstitial)] {
    reload();
    interstitialCD = kInterstitialGap;
  };
  const Handle listener =
      Listener("InterstitialAd$InterstitialAdInteractionListener", {{"onAdClosed", 0, "插屏被关闭", closed},
                                                                    {"onAdClick", 0, "插屏被点击"},
                                                                    {"onAdShow", 0, "插屏被展示"},
                                                                    {"onRenderFail", 0, "插屏渲染失败"},
                                                                    {"onVideoStart", 0, "插屏视频开始播放"},
                                                                    {"onVideoPause", 0, "插屏视频暂停"},
                                                                    {"onVideoResume", 0, "插屏视频继续播放"},
                                                                    {"onVideoEnd", 0, "插屏视频播放结束"}});
  Post("InterstitialClass", method, {KVUtils::GetActivity(), listener});
}

// ---- Rewarded video

void XiaomiSDKMgr::LoadReward() {
  // Request success and load success are separate signals and are just logged; a failure schedules
  // this method again.
  const Handle listener =
      Listener("RewardVideoAd$RewardVideoLoadListener",
               {{"onAdRequestSuccess", 0, "激励视频请求成功"},
                {"onAdLoadSuccess", 0, "激励视频加载成功"},
                {"onAdLoadFailed", 2, "激励视频加载失败  {0}   {1}", Later(&XiaomiSDKMgr::LoadReward)}});
  XiaomiSdk().CallStatic("RewardClass", "LoadReward", {rewardPosId, listener});
}

void XiaomiSDKMgr::ShowReward() {
  StopRetries();
  // The completion callback sets the latch, and the dismissal passes it on together with the
  // reload. A video dismissed before its end therefore arrives there with the latch unset.
  const Handle listener =
      Listener("RewardVideoAd$RewardVideoInteractionListener",
               {{"onVideoComplete", 0, "激励视频播放完成", isRewardComp.Setter()},
                {"onAdDismissed", 0, "激励视频消失", EndOfRewardedVideo(isRewardComp, Now(&XiaomiSDKMgr::LoadReward))},
                {"onAdPresent", 0, "激励视频被曝光"},
                {"onAdClick", 0, "激励视频被点击"},
                {"onAdFailed", 0, "激励视频渲染失败"},
                {"onVideoStart", 0, "激励视频开始播放"},
                {"onVideoPause", 0, "激励视频暂停"},
                {"onPicAdEnd", 0, "激励视频图片类型广告播放完成"},
                {"onReward", 0, "激励视频奖励回调"}});
  XiaomiSdk().CallStatic("RewardClass", "ShowReward", {KVUtils::GetActivity(), listener});
}

}  // namespace carbox
