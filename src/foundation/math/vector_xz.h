/*
 * Pairs x and z into a vector without height, for work on the ground plane. A Vec3 converts
 * implicitly and loses its y, while a Vec2 must be converted explicitly, its y becoming z.
 * ToVector3 and SetVector3 lead back, with a given height or the one already there. Length,
 * normalising and projection all rest on Dot.
 */
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/text.h"
#include "engine/math/vector.h"

namespace carbox {

/// A vector on the ground plane.
struct VectorXZ {
  float x = 0, z = 0;

  // Only declared here, as the type is still incomplete inside its own body; the definitions
  // follow the struct.
  static const VectorXZ zero, right, left, forward, back, infinity, max;

  constexpr VectorXZ() = default;
  constexpr VectorXZ(float across, float along) : x(across), z(along) {}
  constexpr explicit VectorXZ(Vec2 v) : x(v.x), z(v.y) {}
  constexpr VectorXZ(Vec3 v) : x(v.x), z(v.z) {}

  float sqrMagnitude() const { return Dot(*this, *this); }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // A vector too short to have a reliable direction gives zero, which also avoids dividing by 0.
  VectorXZ normalized() const { return magnitude() > 0.00001f ? *this / magnitude() : VectorXZ(); }
  void Normalize() { *this = normalized(); }
  void Add(VectorXZ other) { *this = *this + other; }

  static float Dot(VectorXZ a, VectorXZ b) { return a.x * b.x + a.z * b.z; }
  static VectorXZ Project(VectorXZ vector, VectorXZ onNormal) {
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4) onto (2, 0)
    // is 6 / 4 = 1.5 times it, so (3, 0). A zero normal gives zero.
    return onNormal.sqrMagnitude() > 0 ? onNormal * (Dot(vector, onNormal) / onNormal.sqrMagnitude()) : VectorXZ();
  }

  float& operator[](int index) {
    if (index != 0 && index != 1) throw std::out_of_range("Invalid VectorXZ index!");
    return index == 0 ? x : z;
  }
  // Indexes a temporary copy to reuse the range check above, and so returns a value, not a
  // reference.
  float operator[](int index) const { return VectorXZ(*this)[index]; }

  friend VectorXZ operator+(VectorXZ a, VectorXZ b) { return {a.x + b.x, a.z + b.z}; }
  friend VectorXZ operator-(VectorXZ a, VectorXZ b) { return {a.x - b.x, a.z - b.z}; }
  friend VectorXZ operator-(VectorXZ v) { return {-v.x, -v.z}; }
  friend VectorXZ operator*(VectorXZ v, float factor) { return {v.x * factor, v.z * factor}; }
  friend VectorXZ operator*(float factor, VectorXZ v) { return v * factor; }
  friend VectorXZ operator/(VectorXZ v, float divisor) { return {v.x / divisor, v.z / divisor}; }
  // The right-hand side enters with y = 0, so the height of `a` is kept.
  friend Vec3 operator+(Vec3 a, VectorXZ b) { return a + b.ToVector3(); }
  friend Vec3 operator-(Vec3 a, VectorXZ b) { return a - b.ToVector3(); }
  /// Approximate; Equals is exact.
  friend bool operator==(VectorXZ a, VectorXZ b) { return (a - b).sqrMagnitude() < 9.9999994e-11f; }
  bool Equals(VectorXZ other) const { return x == other.x && z == other.z; }
  // Goes with Equals, not with ==: vectors that are merely close compare equal there but can hash
  // differently. A hashed container therefore needs Equals as its comparison.
  size_t GetHashCode() const { return std::hash<float>()(x) ^ (std::hash<float>()(z) >> 2); }

  static Vec3 MakeVector3(VectorXZ vec, float y) { return vec.ToVector3(y); }
  Vec3 ToVector3(float y = 0) const { return {x, y, z}; }
  Vec2 ToVector2() const { return {x, z}; }
  // The old height is read before the assignment replaces the whole vector.
  void SetVector3(Vec3& v3) const { v3 = ToVector3(v3.y); }
  void SetVector3(Vec3& v3, float y) const { v3 = ToVector3(y); }
  std::string ToString(int decimals = 1) const {
    return "(" + FormatFixed(x, decimals) + ", " + FormatFixed(z, decimals) + ")";
  }
};

// Being inline, these can be defined in a header that several sources include.
inline constexpr VectorXZ VectorXZ::zero{0, 0}, VectorXZ::right{1, 0}, VectorXZ::left{-1, 0}, VectorXZ::forward{0, 1},
    VectorXZ::back{0, -1}, VectorXZ::infinity{kInfinity, kInfinity},
    VectorXZ::max{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};

}  // namespace carbox
