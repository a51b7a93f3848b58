#pragma once

#include "adnetworks/channels/channel_adapter.h"

namespace carbox {

/// Xiaomi's adverts. Interstitials are half a minute apart, and only the video one is ever reloaded. Every show and
/// hide cancels the pending retries. A video's end counts as the reward; the SDK's own reward callback does not.
class XiaomiSDKMgr : public ChannelAdapter<XiaomiSDKMgr> {
 public:
  void ShowBanner();
  void HideBanner();
  void ShowInterstitial() { ShowAfterCoolDown("ShowAd"); }
  void ShowInterstitialPic() { ShowAfterCoolDown("ShowPicAd"); }
  void ShowReward();
  /// Tells the channel that the player has accepted its privacy terms.
  void AgreeWithPri();
  void ExitGame();

  void Awake() override;
  void Update() override;

 private:
  void RequestBanner();
  void ShowLoadedBanner();
  void LoadInterstitial();
  void LoadReward();
  void ShowAfterCoolDown(const char* method);
  bridge::Object InterstitialLoadListener();

  static inline float interstitialCD = 0;  ///< s

  std::string interstitialPosId, interstitialPicPosId, rewardPosId, bannerPosId;
};

}  // namespace carbox
