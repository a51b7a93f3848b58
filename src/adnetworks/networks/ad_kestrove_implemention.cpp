/*
 * Keeps one banner and three kinds of full-screen advert (interstitial, button, splash) supplied
 * by the native plug-in. A show presents what is ready or else requests it, and a request made
 * that way does not lead to a show later. Each dismissal requests the next advert of the same
 * kind, so Init has to run first to store the ids and subscribe.
 */
#include "adnetworks/networks/ad_kestrove_implemention.h"

#include "adnetworks/networks/kestrove_ads.h"
#include "engine/core/log.h"

namespace carbox {

using PlugIn = KestroveAdsUnity;

// The ids are stored before the first requests, which read them from the fields. The banner is
// created and then hidden until SetShowBanner(true).
void AdKestroveImplemention::Init(const std::string& bannerID, std::string interstitialID, std::string fixedID) {
  initerialID = std::move(interstitialID);
  ctrl_fixed_pop_id = std::move(fixedID);
  PlugIn::initBanner(bannerID, PlugIn::KVADAdSizeSmartBannerPortrait);
  KestroveAdsManager::interstitialDidDismissScreen.Subscribe(*this, [this] {
    // The next load is requested before the closing is reported, so a listener that asks for
    // another show finds it already under way.
    requestIn();
    onInterstitialClosed();
  });
  KestroveAdsManager::interstitialSplashDidDismissScreen.Subscribe(*this, &AdKestroveImplemention::requestSplash);
  KestroveAdsManager::interstitialButtonDidDismissScreen.Subscribe(*this, &AdKestroveImplemention::requestBtn);
  SetShowBanner(false);
  requestIn();
  requestBtn();
  requestSplash();
}

void AdKestroveImplemention::SetShowBanner(bool value) {
  showBanner = value;
  PlugIn::setBannerHidden(!value);
}

void AdKestroveImplemention::SetShowInterstitial(bool value) {
  showInterstitial = value;
  if (!value) return;
  Log::Info("_showInterstitial");
  IsInterstitialLoaded() ? PlugIn::presentInterstitial() : requestIn();
}

void AdKestroveImplemention::ShowInterstitialButton(const std::string& positionTag) {
  IsInterstitialButtonLoaded() ? PlugIn::presentInterstitialButton(positionTag) : requestBtn();
}

void AdKestroveImplemention::SetShowInterstitialSplash(bool value) {
  if (value) IsInterstitialSplashLoaded() ? PlugIn::presentInterstitialSplash() : requestSplash();
}

bool AdKestroveImplemention::IsInterstitialLoaded() { return PlugIn::isInterstitialReady(); }
bool AdKestroveImplemention::IsInterstitialButtonLoaded() const { return PlugIn::isInterstitialButtonReady(); }
bool AdKestroveImplemention::IsInterstitialSplashLoaded() const { return PlugIn::isInterstitialSplashReady(); }

void AdKestroveImplemention::requestIn() { PlugIn::initInterstitial(initerialID); }
void AdKestroveImplemention::requestBtn() { PlugIn::initInterstitialButton(ctrl_fixed_pop_id); }
// Button and splash adverts share one id; only the plug-in call differs.
void AdKestroveImplemention::requestSplash() { PlugIn::initInterstitialSplash(ctrl_fixed_pop_id); }

}  // namespace carbox
