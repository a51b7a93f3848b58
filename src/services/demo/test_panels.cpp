/*
 * Turns the presses of the debug buttons into calls on a channel manager. OnInstance fetches the
 * current instance and calls the given method on it, so a press in a scene without that manager
 * does nothing.
 */
#include "services/demo/test_panels.h"

#include "adnetworks/channels/vivo_sdk_mgr.h"
#include "adnetworks/channels/xiaomi_sdk_mgr.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "services/config/kv_id_manager.h"

namespace carbox {

// The name follows the compile-time channelType, so this build shows "渠道：HaoYouKuaiBao".
void KVSDKDemo::Start() { channelText->SetText(fmt::format("渠道：{0}", KVIDManager::ChannelID())); }

// OnInstance accepts only methods that return nothing and take no arguments.
void UIMgr::Splash() { OnInstance(&XiaomiSDKMgr::ShowInterstitialPic); }
void UIMgr::Interstitial() { OnInstance(&XiaomiSDKMgr::ShowInterstitial); }
void UIMgr::RewardVideo() { OnInstance(&XiaomiSDKMgr::ShowReward); }
void UIMgr::OpenBanner() { OnInstance(&XiaomiSDKMgr::ShowBanner); }
void UIMgr::CloseBanner() { OnInstance(&XiaomiSDKMgr::HideBanner); }
void UIMgr::AgreeBtn() { OnInstance(&XiaomiSDKMgr::AgreeWithPri); }

void VivoUI::LoginBtn() {
  // Logged before the instance is looked up, so the line appears even when no manager is there to
  // take the call.
  Log::Info("尝试调用java登录");
  OnInstance(&VivoSdkMgr::Login);
}

void VivoUI::ConfBtn() {
  Log::Info("尝试调用java实名认证");
  OnInstance(&VivoSdkMgr::Conf);
}

void VivoUI::Jump() {
  Log::Info("尝试调用hava跳到论坛");
  OnInstance(&VivoSdkMgr::Jump);
}

void VivoUI::SplashBtn() { OnInstance(&VivoSdkMgr::ShowSplash); }
void VivoUI::BannerBtn() { OnInstance(&VivoSdkMgr::ShowBanner); }
void VivoUI::CloseBannerBtn() { OnInstance(&VivoSdkMgr::HideBanner); }
void VivoUI::I_ImageBtn() { OnInstance(&VivoSdkMgr::I_Image); }
void VivoUI::I_VideoBtn() { OnInstance(&VivoSdkMgr::I_Video); }
void VivoUI::RewardBtn() { OnInstance(&VivoSdkMgr::Reward); }

}  // namespace carbox
