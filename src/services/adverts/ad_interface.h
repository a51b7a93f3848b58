#pragma once

#include "engine/core/event.h"

namespace carbox {

/// One advert network as the mediation sees it. As it stands it is a network that never has anything to show.
class AdInterface {
 public:
  virtual ~AdInterface() = default;

  /// For the log.
  virtual const char* Name() const = 0;

  /// The values last written, where the network keeps them.
  bool ShowBanner() const { return showBanner; }
  bool ShowInterstitial() const { return showInterstitial; }

  virtual void SetShowBanner(bool /*value*/) {}
  /// True shows the network's full-screen advert, whichever kind that is.
  virtual void SetShowInterstitial(bool /*value*/) {}
  /// Asking may start a load.
  virtual bool IsInterstitialLoaded() { return false; }

  /// Its full-screen advert was watched to the end, or was not.
  Event<> onInterstitialClosed, onInterstitialNotFinishClosed;

 protected:
  bool showBanner = false;
  bool showInterstitial = false;
};

}  // namespace carbox
