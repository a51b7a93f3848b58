#pragma once

#include <glm/glm.hpp>

#include "engine/math/scalar.h"

namespace carbox {

// Space is left-handed and in metres. All of these start as zero, or as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

template <int N>
using Vec = glm::vec<N, float>;

template <int N>
float Dot(Vec<N> a, Vec<N> b) {
  return glm::dot(a, b);
}
template <int N>
float SqrLength(Vec<N> v) {
  return glm::dot(v, v);
}
template <int N>
float Length(Vec<N> v) {
  return glm::length(v);
}
template <int N>
float Distance(Vec<N> a, Vec<N> b) {
  return glm::length(a - b);
}
template <int N>
Vec<N> LerpUnclamped(Vec<N> from, Vec<N> to, float t) {
  return from + (to - from) * t;
}
template <int N>
Vec<N> Lerp(Vec<N> from, Vec<N> to, float t) {
  return t >= 1 ? to : LerpUnclamped(from, to, Clamp01(t));
}

/// A vector too short to have a direction gives zero.
template <int N>
Vec<N> Normalized(Vec<N> v) {
  const float length = Length(v);
  return length > 1e-9f ? v / length : Vec<N>(0);
}
template <int N>
Vec<N> ClampLength(Vec<N> v, float maxLength) {
  return SqrLength(v) > Square(maxLength) ? Normalized(v) * maxLength : v;
}
template <int N>
Vec<N> MoveTowards(Vec<N> from, Vec<N> to, float maxStep) {
  return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}
/// Degrees, 0..180; 0 when either vector is zero.
template <int N>
float Angle(Vec<N> a, Vec<N> b) {
  const float lengths = Length(a) * Length(b);
  return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(a, b) / lengths, -1, 1)) * kRadToDeg;
}

inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
/// Degrees, positive when turning from `a` to `b` is a positive turn about `axis`.
inline float SignedAngle(Vec3 a, Vec3 b, Vec3 axis) { return Angle(a, b) * Sign(Dot(axis, Cross(a, b))); }
inline Vec3 Project(Vec3 v, Vec3 onto) {
  return SqrLength(onto) < 1e-18f ? kZero : onto * (Dot(v, onto) / SqrLength(onto));
}
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }
/// `v` without its height.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) { return Vec3(matrix * Vec4(vector, 0)); }

}  // namespace carbox
