/*
 * Registers, under fixed names, the functions that build each store's SDK object. Registering
 * builds nothing: a function runs when its template is instantiated, and adds the store's manager
 * to the object it is given. OPPO's also adds the advert components and, once, a separate login
 * object.
 */
#include "content/services/channel_templates.h"

#include "adnetworks/channels/huawei_sdk_mgr.h"
#include "adnetworks/channels/jiu_you_mgr.h"
#include "adnetworks/channels/oppo.h"
#include "adnetworks/channels/sdk_4399_mgr.h"
#include "adnetworks/channels/vivo_sdk_mgr.h"
#include "adnetworks/channels/xiaomi_sdk_mgr.h"
#include "engine/core/resources.h"

namespace carbox::content {
namespace {

void BuildOppo(GameObject& root) {
  auto& manager = root.Add<OppoADSDKManager>();
  manager.splashAd = root.Add<OppoSplashAd>();
  manager.bannerAd = root.Add<OppoBannerAD>();
  manager.videoAD = root.Add<OppoInterstitialVideoAD>();
  manager.interstitialAD = root.Add<OppoInterstitialAD>();
  manager.rewardAD = root.Add<OppoRewardVideoAD>();
  // An object of its own, because it outlives the scene and the adverts do not.
  if (!OppoUnityManager::Instance()) GameObject::Create("OppoGameCenter").Add<OppoUnityManager>();
}

// Gives each manager type a plain function of the form that Register takes, for stores that need a
// single component.
template <class Manager>
void BuildWith(GameObject& root) {
  root.Add<Manager>();
}

}  // namespace

void RegisterChannelTemplates() {
  // These names are lookup keys. The channel demo finds its templates by the same strings, so
  // rename both together.
  Resources::Register("OppoSDK", BuildOppo);
  Resources::Register("_4399_SDK", BuildWith<SDK_4399_Mgr>);
  Resources::Register("VivoSDK", BuildWith<VivoSdkMgr>);
  Resources::Register("XiaomiSDK", BuildWith<XiaomiSDKMgr>);
  Resources::Register("HuaweiSDK", BuildWith<HuaweiSdkMgr>);
  Resources::Register("JiuYou", BuildWith<JiuYouMgr>);
}

}  // namespace carbox::content
