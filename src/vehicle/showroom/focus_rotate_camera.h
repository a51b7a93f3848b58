#pragma once

#include <array>

#include "engine/math/shapes.h"
#include "engine/ui/pointer.h"
#include "foundation/templates/listed_behaviour.h"

namespace carbox {

class Camera;

/// How the showroom camera circles one target.
struct FocusRotateValue {
  float minAngle = 0, maxAngle = 90;  ///< pitch, degrees
  float camHeight = 1.5f, camLeft = 0, camDistance = 7;
  float normalSpeed = -0.2f;  ///< the idle drift, in degrees a frame
  bool canScale = false;      ///< whether the player may zoom
  float lerpSpeed = 10;
};

/// The showroom camera: it turns with a drag, spins on after a flick, and drifts when left alone. Its speeds are
/// degrees for each frame of 1/60 s.
class FocusRotateCamera : public Component {
 public:
  Ref<GameObject> target;
  FocusRotateValue focusValue;
  float RspeedX = 2;          ///< degrees for each unit of drag
  float resistanceSpeed = 4;  ///< the speed lost in a second
  float xSpeed = 0, ySpeed = 0;
  float xRotate = 0, yRotate = 0;  ///< yaw and pitch
  float defaultFov = 60;           ///< taken from the camera at creation
  float lerpSpeed = 0;             ///< how fast it follows now; it grows to the target's
  bool isDebug = false;            ///< follows the drag also without a touch
  Ref<Camera> mainCamera;

  void Awake() override;
  void Update() override;

  /// Turns to look in that direction.
  void TransitionTo(Quat rotation);
  /// Returns to the target that it was made with.
  void BackBaseCamera();
  void InitCramePos();
  /// Where it is heading.
  Pose TargetPose() const;

 private:
  void Zoom(float notches);

  Ref<GameObject> baseTarget;
  FocusRotateValue baseFocusValue;
};

/// A transparent part of the screen that gathers drags for the showroom camera.
class FocusRotateCameraBoard : public ListedBehaviour<FocusRotateCameraBoard>,
                               public ui::DragHandler,
                               public ui::ScrollHandler {
 public:
  float dragScale = 0.05f;  ///< for each pixel

  /// What has been dragged since the last call.
  static Vec2 DragValue() { return std::exchange(dragValue, Vec2(0)); }
  /// Likewise for the mouse wheel, which stands in for a pinch.
  static float ScrollValue() { return std::exchange(scrollValue, 0); }
  /// Whether something other than a board lies under that screen point.
  static bool IsCoveredAt(Vec2 screenPoint);
  static bool IsCoveredAt(Vec2 screenPoint, const ui::HitTester& interface);

  void OnDrag(const ui::PointerEvent& event) override { dragValue += event.delta * dragScale; }
  void OnEndDrag(const ui::PointerEvent&) override { dragValue = Vec2(0); }
  void OnScroll(const ui::PointerEvent& event) override { scrollValue += event.scroll; }

 private:
  static inline Vec2 dragValue;
  static inline float scrollValue = 0;
};

/// Finds the largest upright rectangle of the screen that nothing but boards covers. Hit tests are dear, so it looks at
/// one row of a coarse grid a frame, and later one every few frames: a pane that slides in is seen a little late.
class OpenAreaScan {
 public:
  /// Looks at the next row. The area is in shares of the screen from the lower left, a little inside the cells that it
  /// is made of where it meets a pane; the whole screen when no cell is free.
  Rect Advance();

 private:
  static constexpr int kColumns = 24, kRows = 14;
  std::array<std::array<bool, kColumns>, kRows> covered{};
  int next = 0;
  bool seen = false;  ///< every row at least once
  int rested = 0;     ///< frames since the last row
  Rect best{{0, 0}, {1, 1}};
};

}  // namespace carbox
