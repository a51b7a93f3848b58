#pragma once

#include "engine/bridge/object.h"
#include "services/latest_instance.h"

namespace carbox {

/// Holds the Pangle adverts: loads each kind, keeps it until it is used, and then loads the next.
class ADBUManagerUnity : public LatestInstance<ADBUManagerUnity> {
 public:
  static inline std::string appID;
  /// A rewarded video closed with a verified reward, or without one.
  static inline Event<> onInterstitialClosed, onInterstitialNotFinishClosed;
  static void InterstitialFinish();
  static void InterstitialNotFinish();

  std::string bannerID, splashID, intersititialID, videoID, rewardID;

  /// Starts the SDK with `appID`, and the first loads once it is up.
  void InitializeSDK();
  void InitLoadAD() { StartRoutine(LoadADAction()); }
  bool IsRewardReady() const { return static_cast<bool>(rewardAd); }

  // What the mediation uses. A show that finds nothing held starts a load instead, except the banner's.
  void LoadExpressRewardAd();
  void ShowExpressRewardAd();
  void LoadExpressFullScreenVideoAd();
  void ShowExpressFullScreenVideoAd();
  void LoadExpressBannerAd();
  void ShowExpressBannerAd();
  void HideExpressBannerAd();
  void LoadExpressInterstitialAd();
  void ShowExpressInterstitialAd();
  /// A splash shows itself when it has loaded.
  void LoadExpressSplashAd();

  // Further kinds, for controls to bind.
  void LoadRewardAd();
  void ShowRewardAd();
  void LoadFullScreenVideoAd();
  void ShowFullScreenVideoAd();
  void LoadSplashAd();
  void LoadNativeBannerAd();
  void ShowNativeBannerAd();
  void LoadNativeIntersititialAd();
  void ShowNativeIntersititialAd();
  void LoadExpressFeedAd();
  void ShowExpressFeedAd();
  void DisposeAds();

 private:
  enum ExpressKind { kFeed, kBanner, kInterstitial, kExpressKinds };

  Routine LoadADAction();
  void Load(const char* loader, const bridge::Object& slot, const bridge::Object& listener);
  void DestroyExpress(ExpressKind kind);

  // The listeners, in adbu_listeners.cpp
  bridge::Object RewardVideoAdListener();
  bridge::Object RewardAdInteractionListener();
  bridge::Object FullScreenVideoAdListener();
  bridge::Object FullScreenAdInteractionListener();
  bridge::Object ExpressAdListener(ExpressKind kind);
  bridge::Object ExpressAdInteractionListener(ExpressKind kind);
  bridge::Object ExpressAdDislikeCallback(ExpressKind kind);
  bridge::Object NativeAdListener();
  bridge::Object SplashAdListener();
  static bridge::Object SplashAdInteractionListener();
  static bridge::Object AppDownloadListener();

  bridge::Object adNative;
  bridge::Object rewardAd, fullScreenVideoAd, splashAd, mBannerAd, mIntersititialAd;
  std::array<bridge::Object, kExpressKinds> expressAds;
};

}  // namespace carbox
