#pragma once

#include "engine/core/game_object.h"
#include "services/adverts/ad_interface.h"

namespace carbox {

/// The network of review mode and of last resort. It has a banner, which it keeps hidden, and shows nothing.
class AdDummyImplemention : public AdInterface {
 public:
  AdDummyImplemention();

  const char* Name() const override { return "AdDummyImplemention"; }
  void SetShowBanner(bool value) override;
  void SetShowInterstitial(bool value) override { showInterstitial = value; }

 private:
  Ref<GameObject> dummyBanner;
};

}  // namespace carbox
