/*
 * Declares a lane that creates riders and the controller that moves each of them. The lane's
 * settings are copied into a controller when it is created, so changing them later affects only
 * riders placed afterwards.
 */
#pragma once

#include "world/traffic/walk_path.h"

namespace carbox {

class ClipPlayer;
class Rigidbody;
class BoxCollider;
class BcycleGyroController;

/// A lane for bicycle and board riders.
class BcycleGyroPath : public WalkPath {
 public:
  float moveSpeed = 8;  ///< m/s
  // Easing rates per second, multiplied by the frame time; the larger value makes braking quicker
  // than speeding up.
  float increaseSpeed = 2, decreaseSpeed = 5;
  float randXPos = 0.1f, randZPos = 0.1f;
  float speedRotation = 5;
  bool _ignorePeople = false;
  bool _overrideDefaultAnimationMultiplier = true;
  float _customAnimationMultiplier = 2;
  // Horizontal distance in metres at which a rider counts a point as reached and moves on to the
  // next.
  float nextPointThreshold = 3;

  BcycleGyroPath() { pathType = PathType::BcyclesGyroPath; }

  void InitializeBcycleGyro(BcycleGyroController& controller) const;
  void CreateSpawnPoints() override;
  void SpawnOnePeople(int w, bool forward) override;
  void SpawnPeople() override;
  void Start() override;

 private:
  void Place(const Prefab& prefab, Vec3 position, int w, int startIndex, bool forward, Vec2 offset);
};

/// A rider on a bicycle or a board: cruises at its own speed and slows or stops for what it sees 20 m ahead.
class BcycleGyroController : public Component {
 public:
  Ref<ClipPlayer> anim;
  Ref<Rigidbody> rigBody;
  Ref<BoxCollider> bc;
  Ref<class MovePath> movePath;
  Vec3 fwdVector;
  // The actual speed, the cruising speed kept from Start, and the speed to ease towards, which
  // Look sets to startSpeed or half of it.
  float curMoveSpeed = 0, startSpeed = 0, moveSpeed = 0;
  float increaseSpeed = 2, decreaseSpeed = 5, speedRotation = 5;
  // The triggers of crossings and junctions write insideSemaphore; Look writes tempStop, which
  // makes Update brake to zero.
  bool insideSemaphore = false, tempStop = false;
  bool _overrideDefaultAnimationMultiplier = false;
  float _customAnimationMultiplier = 1;

  float CustomAnimationMultiplier() const { return _customAnimationMultiplier; }
  void SetCustomAnimationMultiplier(float value) { _customAnimationMultiplier = value; }
  float SPEED_ROTATION() const { return speedRotation; }
  void SetSPEED_ROTATION(float value) { speedRotation = value; }
  bool OverrideDefaultAnimationMultiplier() const { return _overrideDefaultAnimationMultiplier; }
  void SetOverrideDefaultAnimationMultiplier(bool value) { _overrideDefaultAnimationMultiplier = value; }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Follow();
  void Look();
};

}  // namespace carbox
