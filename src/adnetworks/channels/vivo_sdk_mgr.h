#pragma once

#include "adnetworks/channels/channel_adapter.h"

namespace carbox {

/// Vivo's adverts and account pages. It outlives the scene. Every show and hide cancels the pending retries, and a
/// failed interstitial is not retried.
class VivoSdkMgr : public ChannelAdapter<VivoSdkMgr> {
 public:
  void Login();
  /// The real-name form.
  void Conf();
  /// The forum.
  void Jump();
  void ExitGame();

  void ShowSplash();
  void ShowBanner();
  void HideBanner();
  void I_Image() { Show("InterstitialVideoClass", "ShowImageAd"); }
  void I_Video() { Show("InterstitialVideoClass", "ShowVideoAd"); }
  void Reward() { Show("RewardVideoClass", "ShowRewardVideo"); }

  void Awake() override;

 private:
  void LoadBanner();
  void LoadVideo();
  void LoadImage();
  void LoadReward();
  void Show(const char* glueClass, const char* method);

  std::string splashADPosId, bannerADPosId, interstitialADPosID_Video, interstitialADPosID_Image, rewardADPosID;
};

}  // namespace carbox
