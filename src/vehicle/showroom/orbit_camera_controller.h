#pragma once

#include "engine/ui/pointer.h"
#include "foundation/templates/singleton.h"

namespace carbox {

/// A plain camera that circles a point while its touch pad is dragged, and zooms with the mouse wheel.
class OrbitCameraController : public Component {
 public:
  Ref<GameObject> target;
  float distance = 10;
  int minDistance = 3, maxDistance = 10;
  float axisRatioTouch = 0.02f;
  Vec2 axisMoveSpeedTouch{17, 7};  ///< times the ratio: degrees for each pixel
  bool clampY = false;
  Vec2 yLimitClamp;  ///< the lowest and highest pitch
  bool enableInteraction = false;
  bool touchingPad = false;

  void Awake() override { defaultDistance = distance; }
  void Update() override;

  /// Looks from that direction at once.
  void TransitionTo(Quat rotation);
  void Reset();

 private:
  void Place();

  float xSpeed = 0, ySpeed = 0;  ///< yaw and pitch, degrees
  float defaultDistance = 0;
};

/// The part of the screen that drags the scene's orbit camera.
class OrbitTouchPad : public Component, public ui::PressHandler {
 public:
  Ref<OrbitCameraController> cameraOrbit;

  void Start() override { cameraOrbit = GameObject::FindFirst<OrbitCameraController>(); }
  void OnPointerDown(const ui::PointerEvent&) override { SetTouching(true); }
  void OnPointerUp(const ui::PointerEvent&) override { SetTouching(false); }

 private:
  void SetTouching(bool value);
};

/// Holds the menu scene's orbit camera.
class CameraSystem : public SingletonBehaviour<CameraSystem> {
 public:
  Ref<OrbitCameraController> orbitCameraController;
};

}  // namespace carbox
