#pragma once

#include "engine/ui/fwd.h"
#include "foundation/templates/singleton.h"

namespace carbox {

/// Changes scene by way of the transition screen. It outlives the scenes that it replaces.
class LoadingManager : public SingletonBehaviour<LoadingManager> {
 public:
  /// Starts after `delayTime` real seconds, in place of any switch that is under way.
  void ChangeScene(std::string sceneName, float delayTime);
  bool IsSwitching() const { return switching; }
  /// Replaces the scene by the transition screen.
  void Show();
  void Hide() {}

  void Start() override { KeepAcrossScenes(Object()); }

 private:
  Routine Switch(std::string sceneName, float delayTime);

  bool switching = false;
};

/// The transition screen: a percentage, a bar and a truck that ease after the load's progress.
class TransitionController : public SingletonBehaviour<TransitionController> {
 public:
  Ref<ui::RectTransform> canvasRect;  ///< the truck's track
  Ref<ui::Text> title, progressText;
  Ref<ui::Image> bar;
  Ref<ui::RectTransform> truckRect;

  void UpdateProgress(float value) { targetPer = value; }

  void Update() override;

 private:
  float targetPer = 0, currentPer = 0;  ///< 0..1
};

}  // namespace carbox
