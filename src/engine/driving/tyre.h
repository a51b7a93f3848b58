#pragma once

#include "engine/math/vector.h"

namespace carbox {

/// How much a tyre grips, as a share of its load, for how much it slips: the grip rises to the extremum, then falls to
/// the asymptote and stays there.
struct FrictionCurve {
  float extremumSlip = 0.14f;
  float extremumValue = 0.8f;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.66f;
  float stiffness = 1.3f;  ///< multiplies both values

  float Peak() const { return extremumValue * stiffness; }
  float Evaluate(float slip) const {
    if (slip < extremumSlip) return Peak() * (1 - Square(1 - slip / extremumSlip));
    return stiffness * Lerp(extremumValue, asymptoteValue, SmoothStep(InverseLerp(extremumSlip, asymptoteSlip, slip)));
  }

  void Fields(auto& field) {
    field("extremumSlip", extremumSlip);
    field("extremumValue", extremumValue);
    field("asymptoteSlip", asymptoteSlip);
    field("asymptoteValue", asymptoteValue);
    field("stiffness", stiffness);
  }
};

}  // namespace carbox
