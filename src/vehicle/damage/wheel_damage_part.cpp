/*
 * Measures how far a wheel has been pushed from its starting local position and breaks it off
 * beyond detachDistance. Breaking off leaves the real wheel in place, shrunk to nothing and
 * switched off, while loose physical copies of its meshes take over its motion. Reattach undoes
 * the hiding, and the enabled flag records which of the two states the wheel is in.
 */
#include "vehicle/damage/wheel_damage_part.h"

#include "engine/core/resources.h"
#include "engine/driving/wheel_collider.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/utility/layer_enum.h"

namespace carbox {

void WheelDamagePart::Awake() {
  wheelCollider = Object().Get<WheelCollider>();
  // Start reads the position again, so a move made between the two calls does not count as damage.
  startPos = Object().LocalPosition();
}

void WheelDamagePart::Update() {
  CheckUpdate();
  if (Input::DebugKeyPressed(Key::E)) Detach();
}

float WheelDamagePart::health() const {
  // Falls in a straight line: with a detachDistance of 0.3, a push of 0.15 gives 0.5. A detached
  // wheel has 0 wherever it stands.
  return Enabled() ? Clamp01(1 - Distance(startPos, Object().LocalPosition()) / detachDistance) : 0;
}

void WheelDamagePart::CheckUpdate() {
  if (Distance(startPos, Object().LocalPosition()) > detachDistance) Detach();
}

void WheelDamagePart::Detach() {
  // A second call would drop a second set of copies.
  if (!Enabled()) return;
  std::vector<GameObject*> dropped;
  for (const MeshRenderer* mesh : Object().GetAllInChildren<MeshRenderer>())
    if (mesh->SharedMesh()) DropCopyOf(*mesh, dropped);
  // The copies take their poses from the child meshes, so this has to wait until they are made.
  Object().SetLocalScale(kZero);
  SetEnabled(false);
  if (wheelCollider) wheelCollider->SetEnabled(false);
}

void WheelDamagePart::DropCopyOf(const MeshRenderer& mesh, std::vector<GameObject*>& dropped) const {
  GameObject& copy = GameObject::Create(mesh.Object().Name());
  copy.SetPose(mesh.Object().Position(), mesh.Object().Rotation());
  copy.SetLayer(LayerEnum::DetachablePart);
  copy.Add<MeshRenderer>(mesh.SharedMesh(), mesh.SharedMaterials()).SetBlendShapeWeight(0, mesh.BlendShapeWeight(0));

  // Shares ownership of the whole mesh while pointing at its data, so the data lives as long as
  // the collider holds the shape.
  const std::shared_ptr<const MeshData> shape(mesh.SharedMesh(), &mesh.SharedMesh()->Data());
  auto& collider = copy.Add<MeshCollider>(shape, MeshCollider::Form::Convex);
  if (const auto rubber = Resources::Load<PhysicsMaterial>("PhysicMaterials/Wheel")) collider.SetSurface(*rubber);
  // Hub, tyre and caliper start inside one another.
  for (GameObject* other : dropped) Physics::IgnoreCollision(collider, *other->Get<Collider>());
  dropped.push_back(&copy);

  auto& body = copy.Add<Rigidbody>();
  // The copy starts with the car's speed and the wheel's spin, or it would seem to stop dead in
  // the air.
  if (const auto* car = Object().GetInParent<Rigidbody>()) body.SetVelocity(car->Velocity());
  if (wheelCollider) body.SetAngularVelocity(Object().Right() * wheelCollider->Spin());
}

// The position is not restored: a wheel still beyond detachDistance from startPos breaks off again
// at the next CheckUpdate.
void WheelDamagePart::Reattach() {
  Object().SetLocalScale(kOne);
  SetEnabled(true);
  if (wheelCollider) wheelCollider->SetEnabled(true);
}

}  // namespace carbox
