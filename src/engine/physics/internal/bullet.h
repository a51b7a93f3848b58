#pragma once

// Bullet is used in double precision: in single, contacts between a car's hulls and a ground a kilometre wide are
// noise.
#include <btBulletDynamicsCommon.h>

#include "engine/math/rotation.h"
#include "engine/math/shapes.h"

namespace carbox::physics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w).normalized(); }
inline btTransform ToBullet(const Pose& pose) { return btTransform(ToBullet(pose.rotation), ToBullet(pose.position)); }
inline btDbvtVolume ToBullet(const Bounds& box) { return btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max)); }
inline Vec3 FromBullet(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline Quat FromBullet(const btQuaternion& q) { return Quat(glm::dquat(q.w(), q.x(), q.y(), q.z())); }

inline btTransform Translation(Vec3 offset) { return btTransform(btMatrix3x3::getIdentity(), ToBullet(offset)); }

inline Bounds BoundsOf(const btCollisionShape& shape, const btTransform& frame) {
  btVector3 min, max;
  shape.getAabb(frame, min, max);
  return {FromBullet(min), FromBullet(max)};
}

/// All that `box` passes through on its way along `motion`.
inline Bounds Swept(const Bounds& box, Vec3 motion) {
  return {box.min + glm::min(motion, kZero), box.max + glm::max(motion, kZero)};
}

}  // namespace carbox::physics
