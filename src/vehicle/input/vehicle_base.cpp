/*
 * Each frame the player's axes and buttons become the vehicle controller's pedal and steering
 * values, unless control is withheld or an external controller drives; then the last written
 * values stay.
 */
#include "vehicle/input/vehicle_base.h"

#include "engine/driving/vehicle_controller.h"
#include "vehicle/input/gas_silder.h"
#include "vehicle/input/player_input.h"

namespace carbox {

void VehicleBase::Awake() {
  carController = Object().Get<VehicleController>();
  input = Object().Get<PlayerInputBase>();
}

void VehicleBase::Update() {
  canControl = carController && carController->canControl;
  if (canControl && !carController->externalController) Inputs();
}

void VehicleBase::Inputs() {
  if (!input || !input->IsInputReady()) return;
  // One axis serves both pedals: 0.6 gives brake 0 and a throttle scaled by GasPer(), -0.6 gives
  // brake 0.6.
  const float pedals = input->GetAxis(DriveAction::kVertical);
  carController->inputs = {
      .throttle = Clamp01(pedals * GasSilder::GasPer()),
      .brake = Clamp01(-pedals),
      .handbrake = input->GetButton(DriveAction::kHandbrake) ? 1.f : 0.f,
      .boost = input->GetButton(DriveAction::kBoost) ? 1.f : 0.f,
      .steer = Clamp(input->GetAxis(DriveAction::kHorizontal), -1, 1) + steeringWheelInput + gyroInput,
  };
}

}  // namespace carbox
