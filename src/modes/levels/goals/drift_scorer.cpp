/*
 * Turns drifting time into points each frame, and keeps a combo open through short gaps between
 * drifts.
 */
#include "modes/levels/goals/drift_scorer.h"

#include "engine/core/time.h"
#include "engine/driving/vehicle_controller.h"

namespace carbox {

void DriftScorer::Awake() { car = Object().Get<VehicleController>(); }

void DriftScorer::Update() {
  if (car) Advance(car->driftingNow, Time::Delta());
}

void DriftScorer::Advance(bool driftingNow, float dt) {
  if (driftingNow) {
    isDrifting = true;
    driftDuration += dt;
    // Whole seconds only: 12.3 s give 1 + 12 * 0.1 = 2.2, or 55 points a second.
    multiplier = Clamp(1 + std::floor(driftDuration) * multiperStep, multiperMin, multiperMax);
    const float points = dt * basePointPerSecond * multiplier;
    driftPoint += points;
    driftPointCurrent += points;
    driftCDTimer.Set(0);
    return;
  }
  if (!isDrifting) return;
  // An idle timer means the drift has just stopped, so the countdown starts here.
  if (driftCDTimer.IsDone()) return driftCDTimer.InterpTo(1, DriftCountdown);

  driftCDTimer.Advance(dt);
  if (!driftCDTimer.IsDone()) return;
  isDrifting = false;
  driftDuration = driftPointCurrent = 0;
}

}  // namespace carbox
