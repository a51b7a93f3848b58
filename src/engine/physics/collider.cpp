/*
 * Keeps colliders and their fixtures in step. Setters and hierarchy or pose events only mark the
 * fixture as out of date; when it is refreshed, it calls MakeShape with the world scale. Queries
 * flush those notes first, then measure from the object's present pose. A disabled collider has no
 * fixture, so WorldBounds builds a shape for the occasion.
 */
#include "engine/physics/collider.h"

#include "engine/physics/internal/simulation.h"

namespace carbox {

using physics::Fixture;
using physics::Shape;
using physics::Simulation;

Collider::Collider() = default;
Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool value) {
  // The fixture reads the flag only when it is refreshed, and a mesh may change from triangles to
  // a hull with it.
  if (std::exchange(trigger, value) != value) Reshape();
  return *this;
}

Collider& Collider::SetSurface(PhysicsMaterial value) {
  surface = value;
  return *this;
}

Rigidbody* Collider::AttachedBody() const {
  // Fixture::Refresh sets the body before it asks for a shape, so MeshCollider::MakeShape gets the
  // new owner here.
  if (fixture && !fixture->IsStale()) return fixture->body ? &fixture->body->rigidbody : nullptr;
  for (const GameObject* each = &Object(); each; each = each->Parent())
    if (auto* body = each->Get<Rigidbody>(); body && body->Enabled()) return body;
  return nullptr;
}

// Both are measured from the object, not the body, so that they agree with what is drawn and work while disabled.
Bounds Collider::WorldBounds() const {
  Simulation::Flushed();
  const Shape spare = fixture ? Shape() : MakeShape(Object().WorldScale());
  const Shape& shape = fixture ? fixture->shape : spare;
  const Pose pose{Object().Position() + Object().Rotation() * shape.center, Object().Rotation()};
  // Without geometry, as for a missing mesh, the bounds shrink to a single point.
  return shape.bullet ? physics::BoundsOf(*shape.bullet, physics::ToBullet(pose))
                      : Bounds::Around(pose.position, kZero);
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
  Simulation::Flushed();
  if (!fixture || !fixture->shape.Convex()) return WorldBounds().ClosestPoint(point);
  const Pose pose{Object().Position() + Object().Rotation() * fixture->shape.center, Object().Rotation()};
  return physics::ClosestPoint(*fixture->shape.Convex(), physics::ToBullet(pose), point);
}

void Collider::OnEnable() {
  // The fixture may still be there when a listener enables the collider again during OnDisable.
  if (!fixture) fixture = std::make_unique<Fixture>(*this);
}

void Collider::OnDisable() {
  // Must come before the reset, while the collider still has its fixture.
  Simulation::Instance().triggers.Forget(*this);
  // A listener that was just told of the exit may have switched it on again.
  if (!IsActiveAndEnabled()) fixture.reset();
}

void Collider::OnPoseChanged() { fixture->Invalidate(Fixture::Change::Pose); }
void Collider::OnHierarchyChanged() { fixture->Invalidate(Fixture::Change::Owner); }

void Collider::Reshape() {
  // While disabled there is nothing to mark: enabling makes a new fixture, which starts with its
  // shape out of date.
  if (fixture) fixture->Invalidate(Fixture::Change::Shape);
}

void BoxCollider::SetSize(Vec3 value) {
  if (std::exchange(size, value) != value) Reshape();
}

void BoxCollider::SetCenter(Vec3 value) {
  if (std::exchange(center, value) != value) Reshape();
}

Shape BoxCollider::MakeShape(Vec3 scale) const { return Shape::Box(size * scale, center * scale); }

void SphereCollider::SetRadius(float value) {
  if (std::exchange(radius, value) != value) Reshape();
}

Shape SphereCollider::MakeShape(Vec3 scale) const {
  const Vec3 stretch = glm::abs(scale);
  // A ball is a capsule of no length. Radius 0.5 under scale (1, 2, -3) gives 0.5 * 3 = 1.5.
  return Shape::Capsule(radius * std::max({stretch.x, stretch.y, stretch.z}), 0, 0, center * scale);
}

Shape CapsuleCollider::MakeShape(Vec3 scale) const {
  const Vec3 stretch = glm::abs(scale);
  const int along = static_cast<int>(axis);
  const float thickness = radius * std::max(stretch[(along + 1) % 3], stretch[(along + 2) % 3]);
  // Shape::Capsule takes the straight part without the ends. Radius 0.5 and height 2 along Y under
  // scale (1, 2, 3) give a thickness of 1.5 and a length of 2 * 2 - 3 = 1.
  return Shape::Capsule(thickness, height * stretch[along] - 2 * thickness, along, center * scale);
}

void MeshCollider::SetSharedMesh(std::shared_ptr<const MeshData> value) {
  mesh = std::move(value);
  Reshape();
}

Shape MeshCollider::MakeShape(Vec3 scale) const {
  if (!mesh) return {};
  return IsConvex() || IsTrigger() || AttachedBody() ? Shape::Hull(*mesh, scale) : Shape::Triangles(*mesh, scale);
}

}  // namespace carbox
