#pragma once

#include "services/latest_instance.h"

namespace carbox {

class GDTIntersititial;
class GDTRewardVideo;

/// Starts the GDT SDK and its first loads. The mediation comes here directly for GDT's videos.
class GDTUnityManager : public LatestInstance<GDTUnityManager> {
 public:
  Ref<GDTIntersititial> gdtIntersititial;
  Ref<GDTRewardVideo> gdtRewardVideo;

  void InitSDK();
  void LoadAD();

  void LoadRewardVideoAD();
  void ShowRewardVideoAd();
  /// Starts a load when there is no video.
  bool RewardIsLoaded();

  void LoadFullScreenVideoAd();
  void LoadFullScreenVideoAdDelay(float delayTime);
  void ShowFullScreenVideoAd();
  bool FullScreenIsLoaded() const;

  void Start() override { StartRoutine(StartUp()); }

 private:
  Routine StartUp();
};

}  // namespace carbox
