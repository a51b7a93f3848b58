/*
 * Shapes progress over 0..1 with quadratic curves, and moves a value along them over time.
 * EaseBetween does the maths and the other curves are cut from it. InterpTo records a start, an
 * end and a duration; Advance runs the timer and samples the chosen curve.
 */
#include "foundation/math/interp_float.h"

#include <fmt/format.h>

#include "engine/math/scalar.h"

namespace carbox::Tovra::Utility::MathUtil {

float EaseBetween(float t, float howLinear) {
  t = Clamp01(t);
  // Past this point a fully straight curve would have ends of length 0 and divide by zero.
  if (howLinear >= 0.9999f) return t;
  const float curved = howLinear <= 0.0001f ? 0.5f : (1 - howLinear) / 2;  // the length of each quadratic end
  // Chosen so that the pieces meet in value and slope. With no straight part it is 0.5 / 0.25 = 2,
  // and t = 0.25 gives 0.125.
  const float steepness = 0.5f / (curved - Square(curved));
  if (t <= curved) return steepness * Square(t);
  if (t >= 1 - curved) return 1 - steepness * Square(1 - t);
  return 0.5f + 2 * curved * steepness * (t - 0.5f);
}

// The first half of the curve, scaled up to 0..1: 0.5 gives 2 * 0.125 = 0.25. EaseTo mirrors it
// and gives 0.75.
float EaseFrom(float a, float howLinear) { return 2 * EaseBetween(a / 2, howLinear); }
float EaseTo(float a, float howLinear) { return 1 - EaseFrom(1 - a, howLinear); }

float EaseAsType(EInterpType type, float a) {
  switch (type) {
    case INTERP_TYPE_LINEAR: return Clamp01(a);
    case INTERP_TYPE_EASE_FROM: return EaseFrom(a);
    case INTERP_TYPE_EASE_TO: return EaseTo(a);
    default: return EaseBetween(a);
  }
}

void InterpFloat::InterpTo(float end, float time) {
  // Starting from the current value lets a running move be redirected without a jump.
  m_start = m_current;
  m_end = end;
  m_time = time;
  m_timer = 0;
  if (time <= 0) m_current = end;
}

void InterpFloat::InterpTo(float end, float time, EInterpType interpType) {
  m_interpType = interpType;
  InterpTo(end, time);
}

void InterpFloat::Advance(float dt) {
  if (m_timer >= m_time) return;
  m_timer = std::min(m_time, m_timer + dt);
  m_current = Lerp(m_start, m_end, GetSmoothedTime01());  // lands exactly on the end, which IsDone needs
}

std::string InterpFloat::ToString() const { return fmt::to_string(m_current); }

}  // namespace carbox::Tovra::Utility::MathUtil
