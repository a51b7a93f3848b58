/*
 * Translates the mediation's common calls into calls on the one Pangle manager, which holds the
 * adverts and does the loading. The Init methods put placements into the manager's fields, and a
 * load reads its placement at the moment it runs. Each Init therefore has to come before the first
 * load of its kind.
 */
#include "adnetworks/pangle/adbu_implementions.h"

#include "adnetworks/pangle/adbu_manager_unity.h"
#include "engine/core/log.h"
#include "services/config/kv_id_manager.h"

namespace carbox {

void AdBUImplemention::Init(const std::string& appID, const std::string& /*bannerID*/, const std::string& initerialID) {
  auto* pangle = ADBUManagerUnity::Instance();
  if (!pangle) return;
  // The app id and both placements are set before InitializeSDK, which passes the app id on and
  // whose success callback starts the loading.
  ADBUManagerUnity::appID = KVIDManager::PangleAppID();
  pangle->bannerID = KVIDManager::PangleBannerID();
  pangle->intersititialID = KVIDManager::PangleIntersititialID();
  Log::Info("++++ADBUInit: appID{}intersititialID{}", appID, initerialID);
  pangle->InitializeSDK();
}

void AdBUImplemention::SetShowBanner(bool value) {
  auto* pangle = ADBUManagerUnity::Instance();
  if (!pangle) return;
  showBanner = value;
  // Hiding destroys the held banner and loads a new one, so the next show has something to
  // present.
  value ? pangle->ShowExpressBannerAd() : pangle->HideExpressBannerAd();
}

void AdBUImplemention::SetShowInterstitial(bool value) {
  auto* pangle = ADBUManagerUnity::Instance();
  if (!pangle) return;
  showInterstitial = value;
  if (!value) return;
  Log::Info("_showBUInterstitial");
  // With no interstitial held, this call only starts a load; a later call can show it.
  pangle->ShowExpressInterstitialAd();
}

void AdBURewardImplemention::Init(const std::string& /*rewardedVideoID*/) {
  if (auto* pangle = ADBUManagerUnity::Instance()) pangle->rewardID = KVIDManager::PangleRewardID();
}

void AdBURewardImplemention::SetShowInterstitial(bool) {
  if (auto* pangle = ADBUManagerUnity::Instance()) pangle->ShowExpressRewardAd();
}

bool AdBURewardImplemention::IsInterstitialLoaded() {
  auto* pangle = ADBUManagerUnity::Instance();
  if (!pangle) return false;
  // Asking has a side effect: a video that is not ready is requested here. The second check then
  // reads the state after that request.
  if (!pangle->IsRewardReady()) {
    Log::Info("!!!!!!!!!!!!!!!!!!!!BUADReward_IsNotReady_Reload");
    pangle->LoadExpressRewardAd();
  }
  return pangle->IsRewardReady();
}

void AdBUSpashImplemention::Init(std::string splashID) {
  _splashID = std::move(splashID);
  if (auto* pangle = ADBUManagerUnity::Instance()) pangle->splashID = KVIDManager::PangleSpashID();
}

void AdBUSpashImplemention::SetShowInterstitial(bool) {
  // No splash is kept ready. The load's listener shows it on arrival, so it appears some time
  // after this call.
  if (auto* pangle = ADBUManagerUnity::Instance()) pangle->LoadExpressSplashAd();
}

void AdBUVideoImplemention::Init(const std::string& /*fullscreenVideoID*/) {
  if (auto* pangle = ADBUManagerUnity::Instance()) pangle->videoID = KVIDManager::PangleIntersititialID();
}

void AdBUVideoImplemention::SetShowInterstitial(bool) {
  if (auto* pangle = ADBUManagerUnity::Instance()) pangle->ShowExpressFullScreenVideoAd();
}

}  // namespace carbox
