#pragma once

#include "engine/core/game_object.h"
#include "foundation/math/interp_float.h"

namespace carbox {

class VehicleController;

/// Scores a car's drifts. Drifts that follow closely make a combo, whose multiplier grows with every second of it.
class DriftScorer : public Component {
 public:
  static constexpr float basePointPerSecond = 25;
  static constexpr float multiperMin = 1, multiperMax = 10, multiperStep = 0.1f;
  static constexpr float DriftCountdown = 4;  ///< s that a combo stays open without a drift

  /// Of the whole run, and of the open combo.
  int driftPointInt() const { return static_cast<int>(driftPoint); }
  int driftPointCurrentInt() const { return static_cast<int>(driftPointCurrent); }
  float pointMultiper() const { return multiplier; }
  /// The share of the combo's window that is left.
  float CDPer() const { return 1 - driftCDTimer.Get(); }

  /// Scores one frame.
  void Advance(bool driftingNow, float dt);

  void Awake() override;
  void Update() override;

 private:
  Ref<VehicleController> car;
  float driftPoint = 0, driftPointCurrent = 0;
  float multiplier = multiperMin;
  float driftDuration = 0;  ///< s of drifting in this combo
  bool isDrifting = false;  ///< a combo is open
  MathUtil::InterpFloat driftCDTimer{1};
};

}  // namespace carbox
