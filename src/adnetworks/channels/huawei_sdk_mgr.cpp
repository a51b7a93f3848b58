/*
 * Drives Huawei's adverts through static methods of Java glue classes, passing proxies whose
 * callbacks lead back into this manager. Start reads the identifiers and then loads a rewarded
 * video and both kinds of interstitial, ahead of the calls that show them. A banner is loaded when
 * asked for and shown from its loaded callback. Failed loads and closed interstitials start the
 * next load after the retry delay, a closed rewarded video at once.
 */
#include "adnetworks/channels/huawei_sdk_mgr.h"

#include "adnetworks/standins/stand_in_sdks.h"
#include "engine/core/resources.h"
#include "services/root/kv_utils.h"

namespace carbox {
namespace {

using bridge::Proxy;
using Handle = bridge::Object;

/// Calls a glue method, whose first argument is the activity.
void Call(const char* glueClass, const char* method, bridge::Args args = {}) {
  // The activity goes in front, so callers list just what follows: {posId, listener} arrives as
  // activity, posId, listener.
  args.insert(args.begin(), KVUtils::GetActivity());
  HuaweiSdk().CallStatic(glueClass, method, args);
}

// Closing shares the failure's reaction, because a shown interstitial is used up and needs a
// successor.
Handle InterstitialListener(const char* failureLog, const Action& retry) {
  return Proxy("InterstitialClass$I_Interstitial", {{"onAdFailed", 1, failureLog, retry},
                                                    {"onAdClosed", 0, "", retry},
                                                    {"onAdLoaded"},
                                                    {"onAdClicked"},
                                                    {"onAdLeave"},
                                                    {"onAdOpened"},
                                                    {"onAdImpression"}});
}

}  // namespace

void HuaweiSdkMgr::Start() {
  // The identifiers come first, as the loads below send them.
  ReadIdentifiers({{"Banner", bannerPosId},
                   {"Reward", rewardPosId},
                   {"Inter_pic", interstitial_pic_PosId},
                   {"Inter_video", interstitial_video_PosId}});
  LoadReward();
  LoadInter_Video();
  LoadInter_Pic();
}

void HuaweiSdkMgr::Login() { KVUtils::GetActivity().Call("Login"); }
void HuaweiSdkMgr::Exit() { Instantiate(Resources::FindPrefab("ExitPanel")); }

void HuaweiSdkMgr::ShowBanner() {
  // A retry still waiting would otherwise load a second banner after this one.
  StopRetries();
  LoadBanner();
}

void HuaweiSdkMgr::HideBanner() {
  // Without this a waiting retry would load the banner again, and its onAdLoaded would show it
  // after the hide.
  StopRetries();
  KVUtils::ActionRunRannable([] { HuaweiSdk().CallStatic("BannerClass", "HideBanner"); });
}

void HuaweiSdkMgr::LoadBanner() {
  const Handle listener = Proxy("BannerClass$IBannerListener",
                                {{"onAdLoaded", 0, "Banner视频加载成功", [] { Call("BannerClass", "ShowBanner"); }},
                                 {"onAdFailed", 1, "Banner视频加载失败  {0}", Later(&HuaweiSdkMgr::LoadBanner)},
                                 {"onAdOpened", 0, "banner广告被打开"},
                                 {"onAdClicked", 0, "banner广告被点击"},
                                 {"onAdLeave", 0, "banner广告离开应用"},
                                 {"onAdClosed", 0, "banner广告被关闭", ReportBannerClose}});
  // Copies the identifier, so that the posted job does not depend on this manager still existing.
  KVUtils::ActionRunRannable([listener, posId = bannerPosId] { Call("BannerClass", "LoadBanner", {posId, listener}); });
}

void HuaweiSdkMgr::LoadInter_Pic() {
  Call("InterstitialClass", "LoadInter_pic",
       {interstitial_pic_PosId,
        InterstitialListener("图片插屏广告加载失败    {0}", Later(&HuaweiSdkMgr::LoadInter_Pic))});
}

void HuaweiSdkMgr::LoadInter_Video() {
  Call("InterstitialClass", "LoadInter_video",
       {interstitial_video_PosId,
        InterstitialListener("视频插屏广告加载失败    {0}", Later(&HuaweiSdkMgr::LoadInter_Video))});
}

void HuaweiSdkMgr::Inter_Pic() { Call("InterstitialClass", "ShowInter_pic"); }
void HuaweiSdkMgr::Inter_Video() { Call("InterstitialClass", "ShowInter_video"); }

void HuaweiSdkMgr::LoadReward() {
  const Handle listener =
      Proxy("RewardClass$IRewardLoad",
            {{"onRewardedLoaded", 0, "激励广告加载成功"},
             {"onRewardAdFailedToLoad", 1, "激励广告加载失败: {0}", Later(&HuaweiSdkMgr::LoadReward)}});
  Call("RewardClass", "LoadReward", {rewardPosId, listener});
}

// onRewarded sets the latch and onRewardAdClosed reads it: with the first before the second the
// game hears RewardComplete, with a close alone RewardUnFinishClose.
void HuaweiSdkMgr::Reward() {
  const Handle listener = Proxy(
      "RewardClass$IRewardShow",
      {{"onRewardAdOpened", 0, "激励广告被打开"},
       {"onRewardAdFailedToShow", 1, "激励广告展示失败"},
       {"onRewarded", 1, "激励广告奖励达成，发放奖励", isRewardComp.Setter()},
       {"onRewardAdClosed", 0, "激励广告被关闭", EndOfRewardedVideo(isRewardComp, Now(&HuaweiSdkMgr::LoadReward))}});
  Call("RewardClass", "ShowReward", {listener});
}

}  // namespace carbox
