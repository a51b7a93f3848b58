#pragma once

#include "engine/animation/ease.h"
#include "engine/core/game_object.h"
#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"

namespace carbox {

/// Opens a game scene: lifts the black cover and, on levels with a clock, counts down with the start lights.
class StartTimePane : public Component {
 public:
  Ref<ui::RectTransform> lightPane;
  Ref<ui::Image> lightImage;
  Ref<ui::CanvasGroup> blackCover;
  std::vector<ui::Sprite> lightSprites;  ///< all off first, green last

  /// Starts a countdown. With `stopTime`, as after a revive, the game is paused until the green light.
  void StarShow(bool stopTime);
  /// Lifts the cover in real time, for a scene that opens paused.
  void HideBlack();

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  Routine CountDown();
  Routine WaitForFlyThrough();
  Routine SlideLights(float y, Ease ease);
  Routine LiftCover();
  void StartSound();
  void GreenLight();

  RoutineId countdown = 0;
  bool isStopTime = false;
};

/// Holds a crash test paused until the player is ready.
class StartWaitPane : public Component {
 public:
  void Show();
  void Close();

  void LateUpdate() override;
};

}  // namespace carbox
