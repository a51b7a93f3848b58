#pragma once

#include "engine/math/vector.h"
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
  /// While it circles, the whole car keeps within this strip of the screen's width (shares from the left, lower edge
  /// first), where a panel beside it leaves room: in its middle, and from further away when it is too narrow for the
  /// car at the usual distance. Each new stage starts with the whole width.
  void SetCircledCarIn(Vec2 strip) { circledCarIn = strip; }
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
  Vec2 circledCarIn{0, 1};
};

/// How a circling camera looks at what it circles.
struct CircledView {
  float yaw = 0;       ///< degrees that turn the view from straight at it
  float distance = 0;  ///< m
};

/// The view that shows a ball of radius `reach` (m) whole, and in the middle, within `strip` of the screen's width
/// (shares from the left edge, lower first) of a camera with that vertical field of view (degrees) and aspect: from
/// `least` metres away, or further as the strip needs.
CircledView ViewToShowIn(Vec2 strip, float reach, float least, float verticalFov, float aspect);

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
