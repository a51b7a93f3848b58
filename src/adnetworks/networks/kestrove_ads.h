/*
 * Pairs a set of static calls into the advert plug-in with a component that turns its messages
 * back into events. A caller requests an advert with an init call, asks whether it is ready,
 * presents it, and learns of its dismissal through the static events. AdKestroveImplemention
 * follows this path and requests again after a dismissal.
 */
#pragma once

#include <string>

#include "engine/core/component.h"

namespace carbox {

/// The entry points of the publisher's native advert plug-in. Neither Android nor the desktop has the plug-in, so
/// they do nothing and nothing is ever ready.
class KestroveAdsUnity {
 public:
  enum KVADAdSize {
    KVADAdSizeBanner,
    KVADAdSizeLeaderboard,
    KVADAdSizeSmartBannerPortrait,
    kKVADAdSizeSmartBannerLandscape
  };

  static void initBanner(const std::string& /*id*/, KVADAdSize /*adSize*/) {}
  static void setBannerHidden(bool /*hidden*/) {}

  static void initInterstitial(const std::string& /*id*/) {}
  // With a constant false, the shows in AdKestroveImplemention take their request branch, so its
  // calls to the present methods are not reached.
  static bool isInterstitialReady() { return false; }
  static void presentInterstitial() {}

  static void initInterstitialSplash(const std::string& /*id*/) {}
  static bool isInterstitialSplashReady() { return false; }
  static void presentInterstitialSplash() {}

  static void initInterstitialButton(const std::string& /*id*/) {}
  static bool isInterstitialButtonReady() { return false; }
  static void presentInterstitialButton(const std::string& /*positionTag*/) {}
};

/// Relays the plug-in's messages as events.
class KestroveAdsManager : public Component {
 public:
  // The events are static, so subscribers need no manager instance and may subscribe before one
  // exists. The three DidDismissScreen events drive the reloads in AdKestroveImplemention.
  static inline Event<> adViewDidReceiveAd, adViewDidFailToReceiveAd, adViewWillLeaveApplication,
      interstitialDidReceiveAd, interstitialDidFailToReceiveAd, interstitialWillPresentScreen,
      interstitialWillDismissScreen, interstitialDidDismissScreen, interstitialWillLeaveApplication,
      interstitialSplashDidDismissScreen, interstitialButtonDidDismissScreen;

  // Each handler raises the event that has its name without the leading underscore. A new message
  // needs both an event above and a handler here.
  void _adViewDidReceiveAd() { adViewDidReceiveAd(); }
  void _adViewDidFailToReceiveAd() { adViewDidFailToReceiveAd(); }
  void _adViewWillLeaveApplication() { adViewWillLeaveApplication(); }
  void _interstitialDidReceiveAd() { interstitialDidReceiveAd(); }
  void _interstitialDidFailToReceiveAd() { interstitialDidFailToReceiveAd(); }
  void _interstitialWillPresentScreen() { interstitialWillPresentScreen(); }
  void _interstitialWillDismissScreen() { interstitialWillDismissScreen(); }
  void _interstitialDidDismissScreen() { interstitialDidDismissScreen(); }
  void _interstitialWillLeaveApplication() { interstitialWillLeaveApplication(); }
  void _interstitialSplashDidDismissScreen() { interstitialSplashDidDismissScreen(); }
  void _interstitialButtonDidDismissScreen() { interstitialButtonDidDismissScreen(); }
};

}  // namespace carbox
