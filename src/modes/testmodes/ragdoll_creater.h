#pragma once

#include "engine/core/game_object.h"

namespace carbox {

class Collider;
class Puppet;
class PlayerController;
class Rigidbody;

/// Marks the root of the dummy's template.
class RagdollCabController : public Component {};

/// Drives one crash-test dummy. Seated, it follows its pose; a hard impact makes it go limp over a few seconds; a
/// wild spin can break it loose.
class RagdollController : public Component {
 public:
  static constexpr std::string_view kBreakRoutine = "BreakRoutine";

  Ref<Puppet> puppet;
  // Copied to every muscle but those in `fixIDs`, every frame.
  float mappingWeight = 1, pinWeight = 1, muscleWeight = 1, muscleDamper = 1;
  std::vector<Ref<Rigidbody>> rigidbodies;
  std::vector<Ref<Collider>> colliders;
  std::vector<int> fixIDs{0};  ///< the hips stay belted in
  /// What holds the limbs in the car's cabin once they go loose. A seated dummy is carried, and lags the car within a
  /// step, so it must not meet the cage then: it would push the car along.
  std::vector<Ref<Collider>> cage;
  float defaultMappingWeight = 1, defaultPinWeight = 1, defaultMuscleWeight = 1;
  bool isBreak = false;

  void Break();
  void Fix();
  void Hit();
  /// Breaks loose with a chance of 1 in 100.
  void RandomBreak();
  void SetLayer(std::string_view layer);
  void SetCollider(bool isEnable);
  /// Whether the collider is on one of the dummy's limbs, rather than on the seat that holds it.
  bool IsLimb(const Collider& collider) const;
  void SetHeldByCage(bool held);

  void Awake() override;
  void Start() override { StartRoutine(SettleIn()); }
  void Update() override;

 private:
  Routine SettleIn();
  Routine BreakLoose();
  Routine GoLimp();

  RoutineId breakRoutine = 0;
  bool heldByCage = false;
};

/// A seat for a dummy.
class RagdollPointUnit : public Component {
 public:
  static constexpr std::string_view kRagdollPath = "Prefabs/Ragdoll/RagdollCab";

  Ref<GameObject> ragdoll;

  void CreateRagdoll();
  void RemoveRagdoll();
};

/// Seats the test's dummies in the player's car, and passes its impacts and repairs on to them.
class RagdollCreater : public Component {
 public:
  static constexpr float kHitForce = 10;  ///< m/s of impact that shakes the dummies
  static constexpr float kWildSpin = 5;   ///< rad/s at which a dummy may break loose

  std::vector<Ref<RagdollPointUnit>> pointList;
  std::vector<Ref<RagdollController>> ragdollList;
  Ref<PlayerController> playerController;

  void HitRagdoll(float force);
  void FixRagdoll();
  void BreakRagdoll();
  void CreateRagdoll();
  /// For authoring: a dummy on every seat, or none, whatever the setting.
  void TestCreateRagdoll();
  void TestRemoveRagdoll();

  void Awake() override;
  void Update() override;
  /// A dummy takes the place of whoever would sit in its seat.
  void LateUpdate() override;

 private:
  Ref<Component> driverSystem;
};

}  // namespace carbox
