#pragma once

#include <span>

#include "engine/physics/contacts.h"
#include "vehicle/damage/dents.h"

namespace carbox {

class CarDamageController;
class Material;
class PlayerController;
class RagdollCreater;
class VehiclePhysicDamageHelper;
class WheelDamagePart;

/// A material, and what it becomes on a badly dented mesh.
struct DamageChangeMaterialUnit {
  std::shared_ptr<Material> normalMaterial, damageMaterial;

  /// Gives the damaged material the intact one's main colour.
  void SetColor() const;
};

/// Turns a car's collisions into dents, broken glass, lost parts and a worn engine, and repairs them. It goes on the
/// car's root, after whatever places the wheels, and does nothing in a scene without a game canvas.
class VehiclePhysicDamage : public Component, public CollisionListener {
 public:
  Ref<CarDamageController> carDamageController;  ///< added when there is none
  float strength = 0;                            ///< resistance, 0..1; at 1 nothing damages the car
  float damageFactor = 1;                        ///< multiplies every impact
  float maxCollisionMagnitude = 100;             ///< m/s; a faster hit does no more
  int maxCollisionPoints = 2;                    ///< how many contacts of one collision do damage
  float collisionIgnoreHeight = 0;               ///< contacts no higher than this on the car do none
  bool ignoreGroundedWheels = false;             ///< spares rigged suspensions whose wheel is on the ground
  float collisionTimeGap = 0.1f;                 ///< s after a damaging collision in which others do none
  bool seamlessDeform = false, usePerlinNoise = true, calculateNormals = true;
  std::vector<Ref<GameObject>> damageParts;  ///< those with a rigged motor or transmission
  std::vector<DamageChangeMaterialUnit> damageMaterialList;
  Ref<RagdollCreater> ragdollCreater;  ///< the dummies on board set it

  // Found at the start by the helper.
  std::vector<DentedMesh> deformMeshes;
  std::vector<DentedCollider> deformColliders;
  std::vector<Ref<GameObject>> displaceParts;

  /// For every collision, but in a room only while online collisions are on.
  Event<> collisionEnter;
  /// With the other car, when this one touches another player's.
  Event<PlayerController&> OnHitPlayer;

  // Each applies damage and shows it at once.
  void ApplyDamage(const Contact& contact, Vec3 velocity, float limit = kInfinity);
  void ApplyDamage(Vec3 point, Vec3 force, float limit = kInfinity);
  void ApplyDamage(std::span<const Vec3> points, Vec3 force, float limit = kInfinity);

  /// One blow, which shows after FinalizeDamage. A contact's point and normal replace the given ones.
  void DamageApplication(Vec3 damagePoint, Vec3 damageForce, float damageForceLimit, Vec3 surfaceNormal,
                         const Contact* colPoint = nullptr);
  void FinalizeDamage();
  /// Swaps the listed materials of a mesh for their damaged forms or, with `isFix`, back.
  void DamageMaterialChange(MeshRenderer& mesh, bool isFix) const;

  /// Undoes all damage, then resets the car where it is.
  void Repair();
  /// Drops the car upright and at rest from 2 m above `targetPoint`, or above where it is.
  void ResetPosition(const GameObject* targetPoint = nullptr);

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void NoticeOtherPlayer(GameObject& other) const;
  void DamageMeshes(const Impact& impact);
  void Displace(GameObject& part, const Impact& impact) const;
  Routine HoldUpright();

  Ref<Rigidbody> rb;  ///< none until the start, and in scenes without damage
  Ref<VehiclePhysicDamageHelper> helper;
  float hitTime = 0;  ///< s left of `collisionTimeGap`
  std::vector<Vec3> initialPartPositions;
  std::vector<Ref<WheelDamagePart>> damageWheels;
};

}  // namespace carbox
