/*
 * Refreshes the dial late in each frame from the player's car: speed, gear, boost and engine
 * speed. Start switches off the pane that doesn't fit the current mode, alone or in a room.
 */
#include "vehicle/hud/car_speed_pane.h"

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/driving/driving_settings.h"
#include "engine/driving/vehicle_controller.h"
#include "engine/net/room_client.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mini_map.h"
#include "engine/ui/text.h"
#include "vehicle/camera/player_camera_controller.h"

namespace carbox {

void CarSpeedPane::Start() {
  if (isOnline != net::Rooms().InRoom()) Object().SetActive(false);
}

void CarSpeedPane::LateUpdate() {
  constexpr float kFadeSeconds = 0.25f;
  // The fade comes before the check for a car, so it also runs while there is none.
  if (group) {
    const PlayerCameraController* rig = PlayerCameraController::Instance();
    const bool inside = rig && rig->IsFirstPersonMode() && rig->cameraStage == PlayerCameraStage::Driving;
    // The step is a share of the whole range: a frame of 0.05 s moves alpha by 0.2, so a full fade
    // takes five such frames.
    group->alpha = MoveTowards(group->alpha, inside ? 0.f : 1.f, Time::RealDelta() / kFadeSeconds);
  }
  const VehicleController* car = ActiveVehicle::Player();
  if (!car) return;
  const int gear = car->DisplayGear();
  speedText->SetText(FormatFixed(car->Speed()));
  gearText->SetText(gear < 0 ? "R" : gear == 0 ? "N" : std::to_string(gear));
  boostBar->fillAmount = car->drivetrain.nitrous;

  // At the default scale, 6000 rpm gives 240 degrees; the minus sign below makes them clockwise.
  RPMNeedleRotation = car->EngineRpm() / RPMNeedleScale;
  const Vec3 angles = RPMNeedle->EulerAngles();
  RPMNeedle->SetEulerAngles({angles.x, angles.y, -RPMNeedleRotation});
  if (map && !map->target) map->target = car->Object();
}

}  // namespace carbox
