#pragma once

#include <string>

#include "services/adverts/ad_interface.h"

// The networks that the publisher record can name but that have no SDK behind them. None shows anything.
namespace carbox {

class AdMobImplemention : public AdInterface {
 public:
  const char* Name() const override { return "AdMobImplemention"; }
};

/// Overseas builds only.
class FaceBookImplemention : public AdInterface {
 public:
  const char* Name() const override { return "FaceBookImplemention"; }
};

class AdVungleImplemention : public AdInterface {
 public:
  void Init(const std::string& appID);

  const char* Name() const override { return "AdVungleImplemention"; }
  void SetShowBanner(bool value) override { showBanner = value; }
  void SetShowInterstitial(bool value) override;
};

/// Only logs: GDT's videos are reached through GDTUnityManager.
class AdGDTImplemention : public AdInterface {
 public:
  std::string appKey, bannerID, interstitialID;

  void Init(std::string key, std::string banner, std::string interstitial);
  void RequestBanner();

  const char* Name() const override { return "AdGDTImplemention"; }
  void SetShowBanner(bool value) override;
  void SetShowInterstitial(bool value) override;
  bool IsInterstitialLoaded() override;
};

}  // namespace carbox
