/*
 * Applies a level's authored settings when the scene starts: HUD and orbit limits at once, engine
 * and opening orbit in a routine that waits for the player, and rotation damping gradually, frame
 * by frame.
 */
#include "modes/levels/game_config_controller.h"

#include "engine/core/time.h"
#include "engine/driving/drive_camera.h"
#include "engine/driving/driving_settings.h"
#include "foundation/panels/game_panel.h"
#include "vehicle/player/player_controller.h"

namespace carbox {

void GameConfigController::Start() {
  if (GamePanel* hud = GamePanel::Current(); hideController && hud && hud->hugPane) hud->hugPane->SetActive(false);
  if (DriveCamera* camera = ActiveVehicle::PlayerCamera(); camera && orbitLimit) {
    camera->minOrbitY = minOrbitY;
    camera->maxOrbitY = maxOrbitY;
  }
  StartRoutine(SetUpCar());
}

Routine GameConfigController::SetUpCar() {
  while (!PlayerController::Exists()) co_await EndOfFrame();
  if (startNoEngine) PlayerController::Instance()->SetEngine(false);
  co_await Seconds(0.1f);
  if (DriveCamera* camera = ActiveVehicle::PlayerCamera(); camera && cameraOrbit != Vec2(0))
    camera->SetOrbit(cameraOrbit.x, cameraOrbit.y);
}

void GameConfigController::Update() {
  constexpr float kEasingRate = 0.5f;  // a second
  // Taken as a share of the remaining gap, so a 0.02 s frame closes 1% of it and the change is
  // gradual instead of a jump.
  if (DriveCamera* camera = ActiveVehicle::PlayerCamera(); camera && tpsRotationSet)
    camera->TPSRotationDamping = Lerp(camera->TPSRotationDamping, tpsRotationDamping, Time::Delta() * kEasingRate);
}

}  // namespace carbox
