#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.h"

namespace carbox {

/// A rotation; the identity by default. All angles below are in degrees.
using Quat = glm::quat;

inline constexpr Quat kIdentity{1, 0, 0, 0};

/// Turns about Z, then X, then Y. +90 of yaw takes +Z to +X.
Quat Euler(Vec3 angles);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
/// The inverse of Euler, each angle in 0..360, with x folded into 270..360 and 0..90.
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float angle, Vec3 axis);
/// Takes +Z to `forward`, keeping +Y as near `up` as it can. A zero `forward` gives the identity.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);

inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
float Angle(Quat a, Quat b);
/// Both take the short way round and clamp `t`.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxAngle);

/// The matrix that scales, then rotates, then moves.
Mat4 Trs(Vec3 position, Quat rotation = kIdentity, Vec3 scale = kOne);

/// A place and the way something faces there.
struct Pose {
  Vec3 position;
  Quat rotation;
};

}  // namespace carbox
