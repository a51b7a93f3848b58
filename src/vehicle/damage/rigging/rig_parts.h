#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "vehicle/damage/impact.h"

namespace carbox {
class AudioSource;
class Mesh;
class MeshRenderer;
class ParticleSystem;
}  // namespace carbox

/// The mechanical parts of a car that is rigged piece by piece, as the rigging tools wire them up and as crashes harm
/// them. They describe and record; the game's own cars are driven by a VehicleController and carry none.
namespace carbox::rig {

/// A component that CopyOf carries over.
class Part : public Component {
 public:
  /// Adds one with the same settings, but none of the links to other parts, to `object`.
  virtual void CopyTo(GameObject& object) const = 0;
};

/// A motor or a transmission.
class DrivePart : public Part {
 public:
  float strength = 0;  ///< resistance to damage, 0..1
  float health = 1;
  std::vector<Ref<Part>> outputDrives;  ///< the transmissions or suspensions that it turns

  void Damage(const Impact& impact);
};

class GearboxTransmission : public DrivePart {
 public:
  void CopyTo(GameObject& object) const override { object.Add<GearboxTransmission>().strength = strength; }
};

class GasMotor : public DrivePart {
 public:
  Ref<GearboxTransmission> transmission;
  Ref<AudioSource> boostLoopSnd;
  std::vector<Ref<ParticleSystem>> boostParticles;

  void CopyTo(GameObject& object) const override { object.Add<GasMotor>().strength = strength; }
};

/// Something that a car stands on and that a blow can knock off.
class HoverWheel : public Part {
 public:
  float detachForce = kInfinity;
  bool grounded = false, connected = true;

  void Damage(const Impact& impact, float distance);
  void CopyTo(GameObject& object) const override { object.Add<HoverWheel>().detachForce = detachForce; }
};

class Wheel : public Part {
 public:
  float detachForce = kInfinity;
  bool grounded = false, connected = true;
  float damage = 0;
  Ref<AudioSource> impactSnd;
  std::shared_ptr<Mesh> tireMeshLoose, rimMeshLoose;

  void CopyTo(GameObject& object) const override { object.Add<Wheel>().detachForce = detachForce; }
};

/// An arm or strut of a suspension.
class SuspensionPart : public Part {
 public:
  Ref<GameObject> connectObj;
  Vec3 connectPoint, initialConnectPoint;  ///< in the connected object's space
  bool isHub = false, solidAxle = false;

  /// Whether it is bolted to the body, where a dent can move its mount.
  bool HoldsToBody() const { return connectObj && !isHub && !solidAxle && !connectObj->Get<SuspensionPart>(); }
  void Start() override { initialConnectPoint = connectPoint; }
  void CopyTo(GameObject& object) const override;
};

/// Has its Wheel and its moving parts under it.
class Suspension : public Part {
 public:
  Vec3 damagePivot;  ///< in its own space
  float jamForce = kInfinity;
  bool jammed = false;
  Ref<Suspension> oppositeWheel;

  Wheel* OwnWheel() const { return Object().GetInChildren<Wheel>(); }
  bool IsGrounded() const { return OwnWheel() && OwnWheel()->grounded; }
  void Damage(const Impact& impact, float distance);
  void Repair();

  void Start() override { initialRotation = Object().LocalRotation(); }
  void CopyTo(GameObject& object) const override;

 private:
  Quat initialRotation;
};

class SteeringControl : public Part {
 public:
  std::vector<Ref<Suspension>> steeredWheels;

  void CopyTo(GameObject& object) const override { object.Add<SteeringControl>(); }
};

/// The root of a rigged car.
class VehicleParent : public Component {
 public:
  std::vector<Ref<Wheel>> wheels;
  Ref<GasMotor> engine;
  Ref<AudioSource> crashSnd;
  Ref<ParticleSystem> sparks;
};

/// What of a rigged car can be damaged.
class VehicleDamage : public Component {
 public:
  std::vector<Ref<GameObject>> damageParts, deformMeshes, displaceParts;
};

/// Copies an object and all under it, with its local pose, meshes, sounds, particles and rig parts.
GameObject& CopyOf(const GameObject& original, GameObject* parent);
/// Puts the mesh's object on `layer` and gives it a first child with a convex collider around the mesh.
void AddHullChild(const MeshRenderer& mesh, int layer, const PhysicsMaterial* surface);

}  // namespace carbox::rig
