/*
 * Drives the cockpit's lamps, needles and steering wheel from the state of a car. Lamps and
 * needles ask for the player's car each time, so they follow a change of car and hold still
 * without one.
 */
#include "vehicle/hud/dashboard.h"

#include "engine/driving/driving_settings.h"
#include "engine/driving/vehicle_controller.h"

namespace carbox {
namespace {

constexpr float kBlinkTime = 0.5f;  ///< s lit, and as long dark

}  // namespace

void DashBoardController::Update() {
  if (const VehicleController* car = ActiveVehicle::Player(); car && headLight)
    headLight->SetActive(car->lowBeamHeadLightsOn || car->highBeamHeadLightsOn);
}

Routine DashBoardController::Blink() {
  // The wait comes first and lit starts false, so an indicator is first lit after two waits, 1 s
  // in. The phase keeps running while there is no car.
  for (bool lit = false;; lit = !lit) {
    co_await Seconds(kBlinkTime);
    const VehicleController* car = ActiveVehicle::Player();
    if (!car) continue;
    const auto shows = [&](Indicators side) {
      return lit && (car->indicatorsOn == side || car->indicatorsOn == Indicators::Both);
    };
    if (leftIndicator) leftIndicator->SetActive(shows(Indicators::Left));
    if (rightIndicator) rightIndicator->SetActive(shows(Indicators::Right));
  }
}

void DashboardNeedle::Update() {
  // The turn is added to the modelled pose, not to the last frame's: 3000 rpm reads 3, and 3 times
  // -30 is -90 degrees.
  if (const VehicleController* car = ActiveVehicle::Player())
    Object().SetLocalEulerAngles(startLocalEulerAngles + rotateScale * Reading(*car));
}

float EngineRPMNeedle::Reading(const VehicleController& car) const { return car.EngineRpm() / 1000; }

float SpeedNeedle::Reading(const VehicleController& car) const { return car.Speed(); }

void CockpitWheel::Update() {
  // The car is looked up among the parents, so the wheel turns in other cars than the player's
  // too. Steering of 0.5 gives -40 degrees.
  if (const auto* car = Object().GetInParent<VehicleController>())
    Object().SetLocalEulerAngles({0, 0, -fullLock * Clamp(car->applied.steer, -1, 1)});
}

}  // namespace carbox
