#pragma once

#include <string>

#include "services/adverts/ad_interface.h"

namespace carbox {

/// The publisher's own network, over its native plug-in. A show that finds nothing ready starts a load instead.
class AdKestroveImplemention : public AdInterface, public Tracked {
 public:
  void Init(const std::string& bannerID, std::string interstitialID, std::string fixedID);

  const char* Name() const override { return "AdKestroveImplemention"; }
  void SetShowBanner(bool value) override;
  void SetShowInterstitial(bool value) override;
  bool IsInterstitialLoaded() override;

  void ShowInterstitialButton(const std::string& positionTag);
  void SetShowInterstitialSplash(bool value);
  bool IsInterstitialButtonLoaded() const;
  bool IsInterstitialSplashLoaded() const;

  void requestIn();
  void requestBtn();
  void requestSplash();

 private:
  std::string initerialID, ctrl_fixed_pop_id;
};

}  // namespace carbox
