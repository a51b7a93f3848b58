/*
 * Records the requested state and writes log lines in place of calls to an SDK. No closing event
 * is raised after a show, so a caller must not wait for one.
 */
#include "adnetworks/networks/silent_implementions.h"

#include "engine/core/log.h"
#include "services/root/device.h"

namespace carbox {

void AdVungleImplemention::Init(const std::string& appID) {
  Log::Info("AdVungleImplemention init:\nappID = {}", appID);
}

void AdVungleImplemention::SetShowInterstitial(bool value) {
  showInterstitial = value;
  if (value) Log::Info("_showInterstitial");
}

void AdGDTImplemention::Init(std::string key, std::string banner, std::string interstitial) {
  appKey = std::move(key);
  bannerID = std::move(banner);
  interstitialID = std::move(interstitial);
  // Runs after the ids are stored, though the request itself only logs.
  RequestBanner();
}

void AdGDTImplemention::RequestBanner() { Log::Info("RequestGDTBanner"); }

void AdGDTImplemention::SetShowBanner(bool value) {
  showBanner = value;
  if (value) RequestBanner();
}

void AdGDTImplemention::SetShowInterstitial(bool value) {
  showInterstitial = value;
  if (value) Log::Info("_showInterstitial");
}

// No advert is held here, so the answer depends on the connection alone.
bool AdGDTImplemention::IsInterstitialLoaded() { return Device::IsOnline(); }

}  // namespace carbox
