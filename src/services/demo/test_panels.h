#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/fwd.h"

// The button handlers of the publishing layer's debug scenes.
namespace carbox {

/// Tries the channel entry and the advert facade.
class KVSDKDemo : public Component {
 public:
  Ref<ui::Text> channelText;

  void Start() override;
};

/// Tries the Xiaomi adapter.
class UIMgr {
 public:
  /// This channel has no splash, so the button shows its picture interstitial.
  static void Splash();
  static void Interstitial();
  static void RewardVideo();
  static void OpenBanner();
  static void CloseBanner();
  static void AgreeBtn();
};

/// Tries the Vivo adapter.
class VivoUI {
 public:
  static void LoginBtn();
  static void ConfBtn();
  static void Jump();
  static void SplashBtn();
  static void BannerBtn();
  static void CloseBannerBtn();
  static void I_ImageBtn();
  static void I_VideoBtn();
  static void RewardBtn();
};

/// Calls `operation` on the instance of a manager, if there is one.
template <class T>
void OnInstance(void (T::*operation)()) {
  if (T* manager = T::Instance()) (manager->*operation)();
}

}  // namespace carbox
