#pragma once

#include "foundation/templates/singleton.h"

namespace carbox {

class Camera;
class DriveCamera;

enum class PlayerCameraStage {
  Driving,      ///< the drive camera has the view
  RoundPlayer,  ///< a slow circle around the car, once a run has ended
  Count
};

/// The camera rig of a game scene, beside a DriveCamera. It remembers the player's camera mode between levels.
class PlayerCameraController : public SingletonBehaviour<PlayerCameraController> {
 public:
  Ref<DriveCamera> driveCamera;
  Ref<Camera> cam;
  PlayerCameraStage cameraStage = PlayerCameraStage::Driving;

  /// The stored number of the drive camera's mode.
  static int CameraMode();
  static void SetCameraMode(int value);

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  void SetCamera(PlayerCameraStage stage);
  /// While it circles, the car stands at this share of the screen's width from the left, where a panel beside it
  /// leaves room; the circle itself stays the same. Each new stage starts from the middle.
  void SetCircledCarAt(float viewportX) { circledCarAt = viewportX; }
  /// Hands the view to the drive camera, or takes it away.
  void SetDrivingEnable(bool isEnable);
  /// Whatever the stage.
  bool IsFirstPersonMode() const;

 private:
  Routine CircleCar(Ref<GameObject> car);
  void GlideHome();

  Ref<GameObject> camParent;    ///< the camera's place in the rig
  Ref<GameObject> stageParent;  ///< its place while it circles
  RoutineId circling = 0;
  float circledCarAt = 0.5f;
};

/// Degrees of yaw that turn a view so that what lay straight ahead of it shows at `viewportX` (0 at the left edge, 1 at
/// the right) of a camera with that vertical field of view (degrees) and aspect.
float YawToShowAt(float viewportX, float verticalFov, float aspect);

/// Swaps a car's objects for the outside views with those for the driver's.
class CarShowController : public Component {
 public:
  std::vector<Ref<GameObject>> tpsShow, fpsShow;
  bool isFps = false;

  void Start() override;
  void Update() override;

 private:
  void Reflash();
};

}  // namespace carbox
