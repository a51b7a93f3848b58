#pragma once

#include "services/latest_instance.h"

namespace carbox {

/// Adverts as the game sees them: screens ask here, and every network and channel reports back here.
class KVADManager : public LatestInstance<KVADManager> {
 public:
  /// A rewarded video was watched to the end, or closed before it.
  static inline Event<> onRewardComplete, onRewardUnFinish;

  /// Does nothing once the player has closed five banners in this run.
  static void ShowBanner();
  static void HideBanner();
  static void ShowSpashAD();
  /// ShowSpashAD, on the first call of a run only.
  static void ShowSpashADOneTime();
  /// An interstitial, if the cool-downs allow it.
  static void ShowInterstitialAD();
  /// These two ignore the cool-downs.
  static void ShowInterstitialImageAD();
  static void ShowInterstitialVideoAD() { ShowInterstitialImageAD(); }
  static bool IsRewardReady();
  static void ShowRewardAD();

  // Reports
  static void RewardComplete();
  static void RewardUnFinishClose();
  static void BannerClose() { ++bannerCloseTimes; }
  static int BannerCloseTimes() { return bannerCloseTimes; }

  /// The cool-downs that each interstitial starts: seconds, and requests to skip.
  static inline float InterstitialMaxCD = 0;
  static inline int InterstitialMaxShowCD = 0;

  void Update() override;

 private:
  static inline int bannerCloseTimes = 0;
  static inline bool bannerIsShow = false;
  static inline bool firstShowSpashAD = true;
  static inline float InterstitialCD = 0;
  static inline int InterstitialShowCD = 0;
};

}  // namespace carbox
