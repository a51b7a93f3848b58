/*
 * Shapes a progress of 0..1 by an easing curve. Only the "in" form of each family is stored, and
 * Eased finds it by arithmetic on the enum, so the table and the enum's triples must keep the same
 * order.
 */
#include "engine/animation/ease.h"

#include "engine/math/scalar.h"

namespace carbox {
namespace {

float BounceIn(float t) {
  constexpr float kSteepness = 7.5625f, kSpan = 2.75f;
  const float x = (1 - t) * kSpan;
  const auto arc = [x](float centre, float height) { return height - kSteepness * Square((x - centre) / kSpan); };
  return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.25f) : x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

/// The "in" form of each family, in the order of Ease; the other two forms mirror it.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); },
    BounceIn,
};

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are answered here because some families miss them: the exponential one gives 2^-10 at
  // 0.
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  // OutQuad is 4 places after InSine: 4 / 3 picks family 1, and the remainder 1 picks "out".
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kFamilies[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace carbox
