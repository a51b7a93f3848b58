#pragma once

#include <vector>

#include "foundation/templates/listed_behaviour.h"
#include "world/traffic/walk_path.h"

namespace carbox {

class ClipPlayer;
class Rigidbody;
class Collider;
class MovePath;

/// A pavement's lanes, which people walk.
class PeopleWalkPath : public WalkPath {
 public:
  AnimationState animationState = AnimationState::walk;
  float randXPos = 0.1f, randZPos = 0.1f;
  bool _ignorePeople = false;
  bool _overrideDefaultAnimationMultiplier = true;
  float _customWalkAnimationMultiplier = 1, _customRunAnimationMultiplier = 1;
  float nextPointThreshold = 0.5f;
  float walkSpeed = 1.2f, runSpeed = 3;  ///< m/s
  float speedRotation = 5;               ///< rad/s
  float viewAngle = 55, viewRadius = 3, distToPeople = 4;
  LayerMask targetMask = 0, obstacleMask = 0;

  PeopleWalkPath() { pathType = PathType::PeoplePath; }

  /// Takes the scene's pedestrian settings.
  void StartInit();
  void InitializePassersby(Passersby& passersby) const;
  void CreateSpawnPoints() override;
  void SpawnOnePeople(int w, bool forward) override;
  void SpawnPeople() override { SpawnPeopleWhere({}); }
  /// The first fill, leaving out the places that `allowed` refuses.
  void SpawnPeopleWhere(const std::function<bool(Vec3)>& allowed);

  void Awake() override { StartInit(); }
  void Start() override;

 private:
  Passersby* Place(const Prefab& prefab, Vec3 position, int w, int startIndex, bool forward, Vec2 offset);
};

/// Someone walking a pavement: keeps back from the person ahead, waits at red crossings, stops for cars and runs
/// across a crossing that turns red under them.
class Passersby : public ListedBehaviour<Passersby> {
 public:
  Ref<Rigidbody> rigBody;
  Ref<ClipPlayer> animator;
  Ref<MovePath> movePath;
  Ref<Collider> coll;
  Ref<Passersby> nearPassersby;
  Ref<GameObject> nearSemaphore, nearCar, nearPlayer;
  AnimationState animationState = AnimationState::walk;
  AnimationState lastState = AnimationState::walk;
  float curMoveSpeed = 0, moveSpeed = 0;
  float walkSpeed = 1.2f, runSpeed = 3;
  float startWalkSpeed = 1.2f, startRunSpeed = 3;
  bool redSemaphore = false, insideSemaphore = false;
  bool tempStop = false;
  bool timeToWalk = true;
  float speedRotation = 5;
  float viewAngle = 55, viewRadius = 3;
  float distToPeople = 4;
  LayerMask targetMask = 0, obstacleMask = 0;
  bool _overrideDefaultAnimationMultiplier = false;
  float _customWalkAnimationMultiplier = 1, _customRunAnimationMultiplier = 1;

  void Despawn();
  void AddOffset(Vec3 offset);
  Routine StartMove();

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void Look();
  void Stand() { animationState = AnimationState::idle1; }
};

/// The name of a pedestrian's animation state.
const char* StateName(AnimationState state);

}  // namespace carbox
