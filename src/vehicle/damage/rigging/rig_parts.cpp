/*
 * Applies blows to the motors, wheels and suspensions of a rigged car, and clones rigged objects
 * for the authoring tools. Damage builds up in the parts' own fields, and a suspension passes its
 * hit on to the wheel and struts below it. CopyOf walks an object tree and lets each part copy its
 * own settings, so links between parts stay unset until something wires them.
 */
#include "vehicle/damage/rigging/rig_parts.h"

#include "engine/audio/audio_source.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/mesh_renderer.h"

namespace carbox::rig {
namespace {

constexpr float kDegreesPerHit = 2;

/// How hard a blow lands on a wheel.
float HitOn(const Impact& impact, float distance) {
  constexpr float kNearest = 0.01f;  // the falloff has no bound at the point of the blow itself
  return impact.reach * impact.surfaceFactor * impact.Falloff(std::max(distance, kNearest)) * 10 * impact.massFactor;
}

}  // namespace

// Strength scales the loss: at 0.75 only a quarter of the weighted force comes off. Nothing here
// stops health from going below 0.
void DrivePart::Damage(const Impact& impact) {
  health -= impact.Force() * impact.Weight(Distance(Object().Position(), impact.point)) * (1 - strength);
}

// With &=, a later and weaker blow can't put a lost wheel back on.
void HoverWheel::Damage(const Impact& impact, float distance) { connected &= HitOn(impact, distance) <= detachForce; }

void SuspensionPart::CopyTo(GameObject& object) const {
  auto& copy = object.Add<SuspensionPart>();
  copy.connectPoint = connectPoint;
  copy.isHub = isHub;
  copy.solidAxle = solidAxle;
}

void Suspension::Damage(const Impact& impact, float distance) {
  const float hit = HitOn(impact, distance);
  const Vec3 axis = ProjectOnPlane(impact.point - Object().Position(), -impact.velocity);
  // The arm turns about its pivot by the size of the hit, so a hit of 3 gives 6 degrees, added to
  // any earlier bend.
  Object().RotateAround(Object().TransformPoint(damagePivot), axis, hit * kDegreesPerHit);
  jammed |= hit > jamForce;
  if (Wheel* wheel = OwnWheel()) {
    wheel->damage += hit;
    wheel->connected &= hit <= wheel->detachForce;
  }
  // Mounts are stored in the connected object's space, so the world-space push is converted before
  // it is added.
  for (SuspensionPart* part : Object().GetAllInChildren<SuspensionPart>())
    if (part->HoldsToBody())
      part->connectPoint += part->connectObj->InverseTransformDirection(impact.Push() * impact.Share(distance));
}

void Suspension::Repair() {
  // The rotation and the mounts return to what Start recorded, so this relies on Start having run.
  Object().SetLocalRotation(initialRotation);
  jammed = false;
  for (SuspensionPart* part : Object().GetAllInChildren<SuspensionPart>())
    if (part->HoldsToBody()) part->connectPoint = part->initialConnectPoint;
}

void Suspension::CopyTo(GameObject& object) const {
  auto& copy = object.Add<Suspension>();
  copy.damagePivot = damagePivot;
  copy.jamForce = jamForce;
}

GameObject& CopyOf(const GameObject& original, GameObject* parent) {
  return GameObject::Build(original.Name(), parent, [&](GameObject& copy) {
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    copy.SetLayer(original.Layer());
    if (const auto* mesh = original.Get<MeshRenderer>())
      copy.Add<MeshRenderer>(mesh->SharedMesh(), mesh->SharedMaterials());
    if (const auto* particles = original.Get<ParticleSystem>())
      copy.Add<ParticleSystem>(particles->settings, particles->SharedMaterial());
    if (const auto* sound = original.Get<AudioSource>()) {
      auto& source = copy.Add<AudioSource>();
      std::tie(source.clip, source.volume, source.loop, source.spatial) =
          std::tie(sound->clip, sound->volume, sound->loop, sound->spatial);
    }
    // Only Part components come through here; a VehicleParent or VehicleDamage on the original is
    // not copied.
    for (const Part* part : original.GetAll<Part>()) part->CopyTo(copy);
    for (const GameObject* child : original.Children()) CopyOf(*child, &copy);
  });
}

void AddHullChild(const MeshRenderer& mesh, int layer, const PhysicsMaterial* surface) {
  GameObject& object = mesh.Object();
  object.SetLayer(layer);
  GameObject& child = object.AddChild(object.Name() + "_Collider");
  child.SetSiblingIndex(0);
  // Points at the mesh's data but shares ownership of the mesh, so the data lives as long as the
  // shape is held.
  const std::shared_ptr<const MeshData> shape(mesh.SharedMesh(), &mesh.SharedMesh()->Data());
  child.Add<MeshCollider>(shape, MeshCollider::Form::Convex).SetSurface(surface ? *surface : PhysicsMaterial());
}

}  // namespace carbox::rig
