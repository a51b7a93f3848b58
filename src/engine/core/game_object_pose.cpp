#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/game_object.h"

namespace carbox {

void GameObject::SetLocalPosition(Vec3 value) {
  if (std::exchange(localPosition, value) != value) InvalidatePose();
}

void GameObject::SetLocalRotation(Quat value) {
  if (value == localRotation) return;
  localRotation = glm::normalize(value);
  InvalidatePose();
}

void GameObject::SetLocalScale(Vec3 value) {
  if (std::exchange(localScale, value) != value) InvalidatePose();
}

void GameObject::SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value); }

void GameObject::SetRotation(Quat value) { SetLocalRotation(parent ? Inverse(parent->Rotation()) * value : value); }

void GameObject::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void GameObject::LookAt(Vec3 target, Vec3 up) {
  if (target != Position()) SetRotation(LookRotation(target - Position(), up));
}

void GameObject::RotateAround(Vec3 point, Vec3 axis, float angle) {
  const Quat turn = AngleAxis(angle, axis);
  SetPose(point + turn * (Position() - point), turn * Rotation());
}

Mat4 GameObject::WorldToLocal() const {
  // An object scaled to nothing has no inverse; everything then maps to its origin.
  const Vec3 scale = WorldScale();
  return std::abs(scale.x * scale.y * scale.z) < 1e-30f ? Trs(kZero, kIdentity, kZero)
                                                        : glm::affineInverse(localToWorld);
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
  if (WorldScale() == kOne) return Inverse(worldRotation) * (world - Position());
  return carbox::TransformPoint(WorldToLocal(), world);
}

void GameObject::Place() const {
  localToWorld = Trs(localPosition, localRotation, localScale);
  worldRotation = localRotation;
  worldScale = localScale;
  if (parent) {
    localToWorld = parent->LocalToWorld() * localToWorld;
    worldRotation = parent->worldRotation * worldRotation;
    worldScale *= parent->worldScale;
  }
  if (std::exchange(poseStale, false) && parent) ++parent->placedChildren;
  ++poseVersion;
}

// A moving car's poses are set several times a frame, and few of the objects under it are read in between: once the
// last of those is told, the others need not be looked at.
void GameObject::InvalidatePose() {
  if (poseStale) return;
  poseStale = true;
  if (parent) --parent->placedChildren;
  for (auto child = children.begin(); placedChildren > 0 && child != children.end(); ++child)
    (*child)->InvalidatePose();
  if (poseListeners == 0) return;
  for (const auto& component : components)
    if (component->running && component->hearsPose) component->OnPoseChanged();
}

}  // namespace carbox
