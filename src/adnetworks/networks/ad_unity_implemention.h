#pragma once

#include <string>

#include "services/adverts/ad_interface.h"

namespace carbox {

/// The engine vendor's video network. Only a finished video counts as watched; a show while it is not ready does
/// nothing.
class AdUnityImplemention : public AdInterface, public Tracked {
 public:
  void Init(const std::string& appID);

  const char* Name() const override { return "AdUnityImplemention"; }
  void SetShowBanner(bool value) override { showBanner = value; }
  void SetShowInterstitial(bool value) override;
  bool IsInterstitialLoaded() override;
};

}  // namespace carbox
