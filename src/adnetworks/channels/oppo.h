#pragma once

#include "adnetworks/channels/channel_adapter.h"

namespace carbox {

/// One of Oppo's three full-screen adverts, which is loaded again and again. Its retries count real time.
class OppoFullScreenAD : public Component {
 public:
  void LoadAD();
  void LoadAD(float delayTime) { StartRoutine(LoadADAction(delayTime)); }
  /// Asks for a load when it is not ready, and shows it either way. Does nothing before the SDK is up.
  void ShowAD();

 protected:
  /// Adopts the Java advert and loads it a second later.
  void Hold(bridge::Object created);
  /// The callbacks that all three have; `ready` names the one that says so.
  std::vector<bridge::Callback> LoadCallbacks(const std::string& logPrefix, const char* ready);
  /// The reaction to a close.
  Action Reload();

 private:
  Routine LoadADAction(float delayTime);

  bridge::Object advert;
  bool isReady = false;
};

class OppoInterstitialAD : public OppoFullScreenAD {
 public:
  void Init(const std::string& posID);
};

class OppoInterstitialVideoAD : public OppoFullScreenAD {
 public:
  void Init(const std::string& posID);
};

/// An early close reports at once; an earned reward is reported when the page after the video closes.
class OppoRewardVideoAD : public OppoFullScreenAD {
 public:
  void Init(const std::string& posID);
};

/// Created hidden, and loaded each time that it is shown.
class OppoBannerAD : public Component {
 public:
  void InitBannerAd(const std::string& posID);
  void ShowBanner();
  void HideBanner();

 private:
  bridge::Object bannerAD;
};

class OppoSplashAd : public Component {
 public:
  void SplashAd(const std::string& posID, const std::string& landPosID);
  void DestroyAD();

 private:
  bridge::Object splashAD;
};

/// Oppo's adverts.
class OppoADSDKManager : public LatestInstance<OppoADSDKManager> {
 public:
  Ref<OppoSplashAd> splashAd;
  Ref<OppoBannerAD> bannerAd;
  Ref<OppoInterstitialVideoAD> videoAD;
  Ref<OppoInterstitialAD> interstitialAD;
  Ref<OppoRewardVideoAD> rewardAD;

  void ShowBanner() { bannerAd->ShowBanner(); }
  void HideBanner() { bannerAd->HideBanner(); }
  void ShowSpashAD() { splashAd->SplashAd(spashID, spashLandID); }
  void ShowVideoAD() { videoAD->ShowAD(); }
  void ShowInterstitialAD() { interstitialAD->ShowAD(); }
  void ShowRewardAD() { rewardAD->ShowAD(); }
  /// The picture and the video interstitial in turn.
  void ShowInterstitialADOneByOne();

  void Awake() override;
  void Start() override;

 private:
  void CreateAdverts();

  std::string appID, spashID, spashLandID, bannerID, interstitialVideoID, interstitialID, rewardVideoID;
  bool videoIsNext = false;
};

/// Oppo's game centre. It outlives the scene.
class OppoUnityManager : public LatestInstance<OppoUnityManager> {
 public:
  void DoLogin();
  void GetVerifiedInfo();
  void JumpLeisureSubject();
  void DoExit();

  void Awake() override;
  void Start() override;

 private:
  std::string appSecret;
};

}  // namespace carbox
