#pragma once

#include "engine/core/game_object.h"
#include "engine/math/shapes.h"

namespace carbox {

class Camera;
class VehicleController;

enum class CameraMode { ThirdPerson, FirstPerson, Wheel, Fixed, Cinematic, TopDown, Count };

/// Watches a car. It moves its own object, and makes a child "Pivot" with the rendering camera under it unless there
/// already is a Camera among its children. While it is disabled it leaves both alone.
class DriveCamera : public Component {
 public:
  CameraMode cameraMode = CameraMode::ThirdPerson;
  Ref<Camera> thisCam;
  LayerMask obstacleLayers = ~LayerBit(2);  ///< the scenery that it stays in front of

  float TPSDistance = 3.5f;      ///< metres behind the car's tail
  float TPSHeight = 0.75f;       ///< metres above its roof
  float TPSRotationDamping = 5;  ///< how fast the view swings in behind the car, a second; at 0 it keeps its heading
  float TPSMinimumFov = 52, TPSMaximumFov = 66;

  /// Degrees that the player has dragged the view round the car, and up over it.
  float orbitX = 0, orbitY = 0;
  float minOrbitY = -15, maxOrbitY = 70;
  /// Seconds until a moving car's view swings back.
  float orbitResetTimer = 0;

  /// The target, or else the player's car.
  VehicleController* Target() const;
  void SetTarget(VehicleController* vehicle);
  void SetOrbit(float x, float y);
  /// Goes to the next mode, and from the last to the first.
  void ChangeCamera();
  /// A jolt that dies away; 1 is a hard crash.
  void Shake(float strength);

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct Shot {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 55;
    float nearPlane = 0.3f;
    float narrowestAspect = 0;  ///< as the camera's: on a narrower screen it keeps the width that it has at this one
  };

  /// The Lerp factor of this frame for closing a gap at `rate`; 1 after a cut.
  float Ease(float rate) const;
  /// How much of the way is free of walls, 0..1.
  float ClearShare(Vec3 from, Vec3 to) const;
  void FollowHeading(const VehicleController& car, float rate);
  void NoticeCut(VehicleController& car);
  /// Takes the size of the car's body, in its own frame.
  void MeasureBody(const VehicleController& car);
  void ReadOrbit(const VehicleController& car);
  Shot Chase(const VehicleController& car);
  Shot Cockpit(const VehicleController& car);
  Shot BesideWheel(const VehicleController& car) const;
  Shot Roadside(const VehicleController& car);
  Shot Cinematic(const VehicleController& car);
  Shot Overhead(const VehicleController& car);
  void Show(const Shot& shot);

  Ref<VehicleController> target, watched;
  CameraMode shownMode = CameraMode::Count;
  bool cut = true;  ///< this frame starts afresh, without easing from the last
  Vec3 carSize{1.8f, 1.4f, 4.4f}, lastCarPosition;
  Bounds bodyBox;             ///< of the watched car's meshes, in its frame
  Vec3 easedVelocity, surge;  ///< the second is the car's smoothed acceleration, in its own frame
  float heading = 0, pitch = 0, height = 0, reach = 1, rush = 0, glance = 0, side = 1;
  Vec3 standpoint;
  float shotTime = 0;
  float shake = 0;
  bool dragging = false;
};

}  // namespace carbox
