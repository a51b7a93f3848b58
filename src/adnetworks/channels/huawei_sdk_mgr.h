#pragma once

#include "adnetworks/channels/channel_adapter.h"
#include "services/prompts/exit_app_panel.h"

namespace carbox {

/// Huawei's adverts, login and exit panel. Only the banner's show and hide cancel the pending retries, and a closed
/// interstitial is reloaded after the retry delay.
class HuaweiSdkMgr : public ChannelAdapter<HuaweiSdkMgr> {
 public:
  void Login();
  /// Asks whether to leave the game.
  void Exit();

  void ShowBanner();
  void HideBanner();
  void Reward();
  void Inter_Pic();
  void Inter_Video();

  void Start() override;

 private:
  void LoadBanner();
  void LoadInter_Pic();
  void LoadInter_Video();
  void LoadReward();

  std::string bannerPosId, rewardPosId, interstitial_pic_PosId, interstitial_video_PosId;
};

/// The panel of the template "ExitPanel".
class HuaWeiExitPanel : public ExitAppPanel {};

}  // namespace carbox
