/*
 * Loads and shows JiuYou's adverts, passing the SDK proxies that answer its events. Banner and
 * interstitial video go straight from ready to shown, through the controller that the ready event
 * delivers. A rewarded video is loaded ahead instead: its controller waits in ctr until
 * ShowReward, and closing it loads the next.
 */
#include "adnetworks/channels/jiu_you_mgr.h"

#include "adnetworks/standins/stand_in_sdks.h"
#include "engine/core/log.h"

namespace carbox {
namespace {

using Handle = bridge::Object;

// Adds three events that the listeners here have in common and that need no reaction, so callers
// list just their own.
Handle Listener(const std::string& name, std::vector<bridge::Callback> callbacks) {
  callbacks.insert(callbacks.end(), {{"onRequestAd"}, {"onClickAd"}, {"onShowAd"}});
  return bridge::Proxy("cn.sirius.nga.properties." + name, std::move(callbacks));
}

/// Hands a ready advert's controller straight back to the glue method that shows it.
bridge::Reaction ShowThrough(const char* glueClass, const char* method) {
  return [=](const bridge::Args& controller) { JiuYouSdk().CallStatic(glueClass, method, controller); };
}

}  // namespace

void JiuYouMgr::Start() {
  KeepAcrossScenes(Object());
  // The loads below send these, so they are read first.
  ReadIdentifiers({{"AppId", appId},
                   {"BannerPosId", bannerPosId},
                   {"RewardPosId", rewardPosId},
                   {"Inter_VideoPosId", inter_VideoPosId},
                   {"SplashPosId", splashPosId}});
  LoadReward();
  // The hide comes before the banner is ready, so the banner still appears.
  ShowBanner();
  HideBanner();
}

// An error repeats this whole call after the retry delay, with a new listener.
void JiuYouMgr::ShowBanner() {
  const Handle listener =
      Listener("NGABannerListener", {{"onReadyAd", 1, "banner完成加载", ShowThrough("Banner", "ShowBanner")},
                                     {"onErrorAd", 2, "banner广告加载错误   {0}   {1}", Later(&JiuYouMgr::ShowBanner)},
                                     {"onCloseAd", 0, "", ReportBannerClose}});
  JiuYouSdk().CallStatic("Banner", "LoadBanner", {appId, bannerPosId, listener});
}

void JiuYouMgr::HideBanner() { JiuYouSdk().CallStatic("Banner", "HideBanner"); }

void JiuYouMgr::ShowInstitial_Video() {
  const Handle listener = Listener("NGAInsertListener", {{"onReadyAd", 1, "", ShowThrough("Insert", "ShowVideo")},
                                                         {"onErrorAd", 2, "插屏视频加载失败  {0}  {1}"},
                                                         {"onCloseAd"}});
  JiuYouSdk().CallStatic("Insert", "LoadVideo", {appId, inter_VideoPosId, listener});
}

void JiuYouMgr::ShowSplash() { JiuYouSdk().CallStatic("Splash", "Show", {appId, splashPosId}); }

void JiuYouMgr::LoadReward() {
  // Drops the previous controller, so that ShowReward cannot use a spent one while the next video
  // loads.
  ctr = {};
  const auto hold = [](JiuYouMgr& self, const Handle& controller) { self.ctr = controller; };
  // onCompletedAd sets the latch that onCloseAd reads, so a video closed before completion is
  // reported as unfinished.
  const Handle listener =
      Listener("NGAVideoListener", {{"onReadyAd", 1, "", WhileAlive(*this, hold)},
                                    {"onCompletedAd", 0, "", isRewardComp.Setter()},
                                    {"onCloseAd", 0, "", EndOfRewardedVideo(isRewardComp, Now(&JiuYouMgr::LoadReward))},
                                    {"onErrorAd", 2, "激励视频加载失败  {0}   {1}", Later(&JiuYouMgr::LoadReward)}});
  JiuYouSdk().CallStatic("Reward", "LoadAd", {appId, rewardPosId, listener});
}

void JiuYouMgr::ShowReward() {
  // Empty until onReadyAd has delivered, and again from the close until the next video is ready.
  if (!ctr) return Log::Info("广告未加载");
  JiuYouSdk().CallStatic("Reward", "ShowAd", {ctr});
}

}  // namespace carbox
