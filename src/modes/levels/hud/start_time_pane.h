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

/// Holds a crash test paused until the player is ready. The pause waits for the car to be put down at its start and
/// to settle on its wheels, held there in the meantime, so that it waits standing where the test begins.
class StartWaitPane : public Component {
 public:
  float stillFor = 0.3f;    ///< s that the car must have stood still before the pause holds
  float longestSettle = 3;  ///< s to wait for the car to be put down, and then to stand still, before holding anyway

  void Show();
  void Close();

  void LateUpdate() override;

 private:
  Routine SettleThenHold();

  bool holding = false;
};

}  // namespace carbox
