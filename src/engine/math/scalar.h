#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

namespace carbox {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kKmhPerMps = 3.6f;

/// Unlike std::clamp, this is defined when the bounds cross: the lower one is tested first.
constexpr float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
constexpr float Square(float value) { return value * value; }
/// -1 below zero, otherwise 1.
constexpr float Sign(float value) { return value < 0 ? -1.f : 1.f; }

/// `value` cut toward zero to an integer of type I, or the nearest end of I's range; not a number gives 0. Numbers that
/// were stored or received go through here, since a plain cast of one out of range is undefined.
template <std::integral I>
constexpr I SaturatingCast(double value) {
  using Limits = std::numeric_limits<I>;
  if (value != value) return 0;
  // Both ends convert to double exactly or round outwards (2^63 for the largest int64_t), so what lies strictly
  // inside converts safely.
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<I>(value);
}

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return t >= 1 ? to : LerpUnclamped(from, to, Clamp01(t)); }
/// Where `value` lies between the two, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Eases 0..1 in and out.
constexpr float SmoothStep(float t) { return Square(Clamp01(t)) * (3 - 2 * Clamp01(t)); }

inline float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}
/// Wraps into 0..length.
inline float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0, length); }
inline float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }
/// The shortest turn from one angle to another, in -180..180 degrees.
inline float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }
inline bool Approximately(float a, float b) {
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}
/// The Lerp factor that closes a gap at `rate` per second, whatever the frame rate.
inline float Damping(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

/// Follows `target` like a critically damped spring that arrives in about `smoothTime` seconds.
template <class T>
T SmoothDamp(T current, T target, T& velocity, float smoothTime, float seconds) {
  const float omega = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-omega * seconds);
  const T offset = current - target;
  const T drift = (velocity + offset * omega) * seconds;
  velocity = (velocity - drift * omega) * decay;
  return target + (offset + drift) * decay;
}

/// Smooth gradient noise in 0..1, with features about one unit apart.
float PerlinNoise(float x, float y);

}  // namespace carbox
