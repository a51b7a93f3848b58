#pragma once

#include <optional>

#include "engine/math/shapes.h"
#include "foundation/templates/singleton.h"
#include "vehicle/parts/part_types.h"
#include "vehicle/showroom/focus_rotate_camera.h"

namespace carbox {

/// The showroom's fixed points of view.
class FocusTargetObject : public Component {
 public:
  std::vector<Ref<GameObject>> cameraPointList;

  void Start() override;
};

/// Takes the showroom camera under it off its orbit and flies it to a point of view, until the player drags again.
class FocusRotateCameraController : public SingletonBehaviour<FocusRotateCameraController> {
 public:
  float lerpSpeed = 5;
  Ref<FocusRotateCamera> rotateCamera;
  Ref<FocusTargetObject> targetObject;
  Ref<GameObject> targetPoint;
  int currentPointID = -1;

  void Awake() override;
  void Update() override;

  /// Circles something else.
  void SetNewTarget(GameObject& target, const FocusRotateValue& focusValue);
  void SetTargetPoint(GameObject& point);
  /// Flies to a part's point of view, moved back and aside as far as it takes for the part to show clear of the panes
  /// on the screen: with the room around its marker that its own view shows, and what of it opens, whole as it opens.
  /// The car may be built anew meanwhile.
  void FocusOn(FocusPartType part, GameObject& point);
  /// One of the target object's points; any other number cancels the focus.
  void SetTargetPoint(int pointID);
  void SetNextPoint() { SetTargetPoint(currentPointID + 1); }
  /// Eases back into the orbit.
  void CancalFocus();

 private:
  /// The pose to glide to: the point's own, or one that shows the part in the panes' room.
  Pose Goal();

  std::optional<FocusPartType> framedPart;
  OpenAreaScan openArea;
};

/// Where a camera turned as `view` must stand for every corner of `box` to show inside `area` (shares of the screen
/// from the lower left): `view.position` when the box shows there, or else back and to the side as little as will do.
Vec3 FramedPosition(const Pose& view, const Bounds& box, float verticalFov, float aspect, const Rect& area);

/// The same, with names for the showroom's points.
class CNTFocusRotateCameraController : public FocusRotateCameraController {
 public:
  enum class CameraPosition { Head, Body, License, Driver, Copilot, IconPoint, None };

  static CNTFocusRotateCameraController* InstanceSelf() {
    return dynamic_cast<CNTFocusRotateCameraController*>(Instance());
  }

  using FocusRotateCameraController::SetTargetPoint;
  void SetTargetPoint(CameraPosition camPos) { SetTargetPoint(static_cast<int>(camPos)); }
};

/// For debugging: O makes the showroom camera circle this object, and P sends it back.
class FocusNewTargetTest : public Component {
 public:
  FocusRotateValue rotateValue;

  void Update() override;
};

}  // namespace carbox
