#pragma once

#include "engine/animation/inverse_kinematics.h"
#include "foundation/templates/singleton.h"
#include "vehicle/drivers/driver_manager.h"
#include "vehicle/showroom/focus_rotate_camera.h"

namespace carbox {

/// A figure of the garage's line-up, which looks at the showroom camera.
class DriverShowController : public Component {
 public:
  Ref<AimIK> aimIK;
  Ref<DriverData> driverData;

  void Awake() override;
  void Start() override;
};

/// The garage's line-up of figures, and the camera moves of choosing one.
class DriverShowCreater : public SingletonBehaviour<DriverShowCreater> {
 public:
  Ref<GameObject> startPoint;
  Vec3 unitPosAdd{1, 0, 0};     ///< from one figure to the next
  FocusRotateValue focusValue;  ///< how the camera circles a figure
  std::vector<Ref<DriverShowController>> driverShows;
  int currentSelectID = 0;

  void Start() override;
  void Update() override;

  /// Shows the line-up, starting at the chosen figure of that type.
  void StartToSelect(DriverType driverType);
  void EndToSelect();
  void SelectDriver(int driverID) { currentSelectID = driverID; }
  DriverData* currentSelectDriverData() const;
  /// Flies to the seat of a chosen figure, or to the figure in the line-up.
  void ReflashCamera();
  /// Hides the figures that sit in the car.
  void ReflashShowHide();
  void Show();
  void Hide();
};

}  // namespace carbox
