#pragma once

#include "engine/bridge/object.h"
#include "engine/core/game_object.h"

namespace carbox {

inline constexpr std::string_view kGdtLogTag = "GDT_UNITY_LOG: ";

/// GDT's rewarded video. Its outcome goes to the mediation.
class GDTRewardVideo : public Component {
 public:
  bool volumeOn = true;

  bool IsLoaded() const { return isLoaded; }
  void LoadRewardVideoAd();
  /// Starts a load instead when there is no video.
  void ShowRewardVideoAd();

 private:
  bridge::Object ExampleRewardVideoADListener();

  bridge::Object rewardVideoAd;
  bool isLoaded = false;
};

/// GDT's interstitial in three variants, which share one placement and one loaded flag. A failed load is retried.
class GDTIntersititial : public Component {
 public:
  bool IsLoaded() const { return isLoaded; }

  void LoadFullScreenVideoAd();
  void LoadNoVideoAd() { Create(noVideoAd).Call("LoadAD"); }
  void LoadVideoAd() { Create(videoAd).Call("LoadAD"); }
  void ShowFullScreenVideoAd() { Show(fullScreenVideoAd, "ShowFullScreenAD"); }
  void ShowNoVideoAd() { Show(noVideoAd, "ShowAD"); }
  void ShowVideoAd() { Show(videoAd, "ShowAD"); }

 private:
  const bridge::Object& Create(bridge::Object& variant);
  void Show(const bridge::Object& variant, const char* method) const;
  bridge::Object UnifiedInterstitialAdListener();

  bridge::Object noVideoAd, videoAd, fullScreenVideoAd;
  bool isLoaded = false;
};

}  // namespace carbox
