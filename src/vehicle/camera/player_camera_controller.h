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
};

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
