#pragma once

#include <string>

namespace carbox {
inline namespace Tovra {
inline namespace Utility {
namespace MathUtil {

enum EInterpType { INTERP_TYPE_LINEAR, INTERP_TYPE_EASE_TO, INTERP_TYPE_EASE_FROM, INTERP_TYPE_EASE_BETWEEN };

// Quadratic curves over 0..1. `howLinear` is the share of the way that is straight.
float EaseBetween(float t, float howLinear = 0);
/// Starts slowly.
float EaseFrom(float a, float howLinear = 0);
/// Ends slowly.
float EaseTo(float a, float howLinear = 0);
float EaseAsType(EInterpType type, float a);

/// A value that eases to a target over a time.
class InterpFloat {
 public:
  InterpFloat() = default;
  explicit InterpFloat(float value, EInterpType interpType = INTERP_TYPE_LINEAR)
      : m_current(value), m_interpType(interpType) {}

  /// A time of 0 or less jumps there.
  void InterpTo(float end, float time);
  void InterpTo(float end, float time, EInterpType interpType);
  void Set(float value) { InterpTo(value, 0); }
  void Advance(float dt);

  bool IsDone() const { return m_current == m_end; }
  float Get() const { return m_current; }
  float GetStart() const { return m_start; }
  float GetEnd() const { return m_end; }
  float GetTimer() const { return m_timer; }
  /// 1 when the easing takes no time.
  float GetRawTime01() const { return m_time > 0 ? m_timer / m_time : 1; }
  float GetSmoothedTime01() const { return EaseAsType(m_interpType, GetRawTime01()); }
  std::string ToString() const;
  operator float() const { return m_current; }

 private:
  float m_start = 0, m_end = 0, m_current = 0;
  float m_time = 0, m_timer = 0;  ///< seconds
  EInterpType m_interpType = INTERP_TYPE_LINEAR;
};

}  // namespace MathUtil
}  // namespace Utility
}  // namespace Tovra
}  // namespace carbox
