#pragma once

#include "adnetworks/channels/channel_adapter.h"

namespace carbox {

/// JiuYou's adverts, each shown through the controller that the SDK delivers when it is ready. It outlives the scene,
/// and nothing cancels its retries.
class JiuYouMgr : public ChannelAdapter<JiuYouMgr> {
 public:
  void ShowBanner();
  void HideBanner();
  void ShowReward();
  /// Loads a video, which shows itself when it is ready. A failure is not retried.
  void ShowInstitial_Video();
  void ShowSplash();

  void Start() override;

 private:
  void LoadReward();

  std::string appId, bannerPosId, rewardPosId, inter_VideoPosId, splashPosId;
  bridge::Object ctr;  ///< of the rewarded video that is ready
};

}  // namespace carbox
