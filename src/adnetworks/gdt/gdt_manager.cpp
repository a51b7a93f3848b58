/*
 * Looks up a native message in a table of names and raises the static event beside it, so
 * listeners can subscribe without an instance.
 */
#include "adnetworks/gdt/gdt_manager.h"

#include "engine/core/log.h"

namespace carbox {

void GDTManager::Receive(std::string_view message) {
  // The pairs hold references, so the shared events themselves are raised and not copies. Names
  // must match exactly, including case.
  const std::pair<std::string_view, const Event<>&> messages[] = {
      {"bannerViewDidReceived", bannerViewDidReceivedEvent},
      {"bannerViewFailToReceived", bannerViewFailToReceivedEvent},
      {"bannerViewWillLeaveApplication", bannerViewWillLeaveApplicationEvent},
      {"bannerViewClicked", bannerViewClickedEvent},
      {"bannerViewWillClose", bannerViewWillCloseEvent},
      {"interstitialSuccessToLoadAd", interstitialSuccessToLoadAdEvent},
      {"interstitialFailToLoadAd", interstitialFailToLoadAdEvent},
      {"interstitialWillPresentScreen", interstitialWillPresentScreenEvent},
      {"interstitialDidPresentScreen", interstitialDidPresentScreenEvent},
      {"interstitialDidDismissScreen", interstitialDidDismissScreenEvent},
      {"interstitialApplicationWillEnterBackground", interstitialApplicationWillEnterBackgroundEvent},
      {"interstitialWillExposure", interstitialWillExposureEvent},
      {"interstitialClicked", interstitialClickedEvent},
  };
  for (const auto& [name, event] : messages) {
    if (name != message) continue;
    // Subscribers run before the log line, so whatever they log appears above it. The scan goes on
    // after a match, but the names differ, so one message raises at most one event.
    event();
    Log::Info("{}Event", name);
  }
}

}  // namespace carbox
