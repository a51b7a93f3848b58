/*
 * Builds, measures and blends rotations, taking degrees and using radians only around the
 * trigonometry. Directions are normalized on the way in, so their length does not matter, and a
 * zero axis, `forward`, `from` or `to` gives the identity. Quaternions must be unit length for
 * Angle, since Inverse is a plain conjugate.
 */
#include "engine/math/rotation.h"

namespace carbox {
namespace {

float ToPositiveDegrees(double radians) {
  constexpr float kNoise = 1e-4f;  // without this, a rounding error below 0 would read as 359.9999
  const auto degrees = static_cast<float>(radians * kRadToDeg);
  return degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.f);
}

Vec3 AnyPerpendicular(Vec3 direction) {
  // Projects an axis well away from a unit `direction`: once |x| reaches 0.9, |z| is at most 0.44,
  // so kForward keeps some length.
  return Normalized(ProjectOnPlane(std::abs(direction.x) < 0.9f ? kRight : kForward, direction));
}

}  // namespace

Quat Euler(Vec3 angles) {
  return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // This is |cos(pitch)|, never negative, so pitch stays within -90..90 before wrapping: -30 reads
  // as 330.
  const double level = std::hypot(m[2].x, m[2].z);
  const float pitch = ToPositiveDegrees(std::atan2(-m[2].y, level));
  // Looking straight up or down, yaw and roll are the same turn: report it all as yaw.
  if (level < 1e-4) return {pitch, ToPositiveDegrees(std::atan2(-m[0].z, m[0].x)), 0};
  return {pitch, ToPositiveDegrees(std::atan2(m[2].x, m[2].z)), ToPositiveDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float angle, Vec3 axis) {
  axis = Normalized(axis);
  return axis == kZero ? kIdentity : glm::angleAxis(angle * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == kZero) return kIdentity;
  const Vec3 side = Cross(Normalized(up), forward);
  // An `up` that is zero or parallel to `forward` leaves no side to normalize.
  const Vec3 right = SqrLength(side) > 1e-12f ? Normalized(side) : AnyPerpendicular(forward);
  return glm::normalize(glm::quat_cast(Mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const float cosine = Dot(from, to);
  if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
  // Normalizing halves the angle: at 90 degrees, w = 1 and a unit cross product give w = 0.707,
  // the cosine of 45. Opposite vectors would leave almost nothing to normalize, hence the half
  // turn above.
  return glm::normalize(Quat(1 + cosine, Cross(from, to)));
}

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  // A quaternion and its negative are the same rotation, so |w| keeps this within 0..180.
  return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat Lerp(Quat from, Quat to, float t) {
  t = Clamp01(t);
  return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxAngle) {
  const float angle = Angle(from, to);
  // Rotations 90 apart with a `maxAngle` of 30 give t = 1/3.
  return angle <= maxAngle ? to : Slerp(from, to, maxAngle / angle);
}

Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale) {
  const Mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace carbox
