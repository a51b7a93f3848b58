#pragma once

#include "adnetworks/channels/channel_adapter.h"

namespace carbox {

/// The 4399 channel's AdUnion adverts. Every load makes a new advert, every show and hide cancels the pending retries,
/// and a video that is not ready is not shown.
class SDK_4399_Mgr : public ChannelAdapter<SDK_4399_Mgr> {
 public:
  void ShowBanner();
  void HideBanner();
  void ShowSplash();
  void ShowInterstitial();
  void ShowFullScreenVideo() { ShowIfReady(fullScreenVideo); }
  void ShowRewardVideo() { ShowIfReady(rewardVideo); }

  void LoadInterstitial();
  void LoadRewardVideo();
  void LoadFullScreenVideo();

  void Start() override;

 private:
  void LoadAll();
  void ShowIfReady(const bridge::Object& video);

  std::string appId, bannerId, splash, inter_pic, inter_video, reward;
  bridge::Object interstitial, rewardVideo, fullScreenVideo;
};

}  // namespace carbox
