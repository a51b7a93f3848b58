#pragma once

#include "engine/core/component.h"

namespace carbox {

/// Relays the messages that GDT's native banner and interstitial send by name.
class GDTManager : public Component {
 public:
  static inline Event<> bannerViewDidReceivedEvent, bannerViewFailToReceivedEvent, bannerViewWillLeaveApplicationEvent,
      bannerViewClickedEvent, bannerViewWillCloseEvent, bannerViewWillExposureEvent;
  static inline Event<> interstitialSuccessToLoadAdEvent, interstitialFailToLoadAdEvent,
      interstitialWillPresentScreenEvent, interstitialDidPresentScreenEvent, interstitialDidDismissScreenEvent,
      interstitialApplicationWillEnterBackgroundEvent, interstitialWillExposureEvent, interstitialClickedEvent;

  /// Raises and logs the event that `message` names, such as "bannerViewClicked". Other messages are ignored.
  static void Receive(std::string_view message);
};

}  // namespace carbox
