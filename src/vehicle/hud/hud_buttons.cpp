/*
 * Lets on-screen buttons work the horn, gear direction, lamps and camera. The gear and lamp
 * buttons keep no state of their own: a press writes to the player's car, and Update reads the car
 * back, so they also show changes made elsewhere.
 */
#include "vehicle/hud/hud_buttons.h"

#include "engine/audio/audio_source.h"
#include "engine/driving/drive_camera.h"
#include "engine/driving/driving_settings.h"
#include "engine/driving/vehicle_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/theme.h"
#include "engine/ui/touch_button.h"
#include "vehicle/camera/player_camera_controller.h"

namespace carbox {
namespace {

// Head lights would fall through to Both, so callers must rule them out first.
Indicators IndicatorsOf(CarLampButton::Lamp lamp) {
  using enum CarLampButton::Lamp;
  return lamp == Left ? Indicators::Left : lamp == Right ? Indicators::Right : Indicators::Both;
}

}  // namespace

void CarHornButton::Update() {
  // Without a touch button on the object, isOpen stays as SoundOpen or SoundClose last left it.
  if (const auto* button = Object().Get<ui::TouchButton>()) button->Push() > 0 ? SoundOpen() : SoundClose();
  if (hornSound) hornSound->Object().SetActive(isOpen);
}

void CarGear::Update() {
  if (const VehicleController* car = ActiveVehicle::Player())
    image->sprite = car->drivetrain.direction < 0 ? backSprite : forwardSprite;
}

void CarGear::ChangeButton() {
  VehicleController* car = ActiveVehicle::Player();
  if (!car) return;
  car->semiAutomaticGear = true;
  car->ChangeGear(car->drivetrain.direction < 0 ? 0 : Drivetrain::kReverse);
  car->drivetrain.neutral = false;
}

void CarLampButton::Update() {
  using namespace ui::theme;
  const VehicleController* car = ActiveVehicle::Player();
  if (!car) return;
  // High beam is tested first because the low beam flag stays on with it.
  if (lamp == Lamp::HeadLights)
    icon->color = car->highBeamHeadLightsOn ? kInfo : car->lowBeamHeadLightsOn ? kGood : kText;
  else
    icon->color = car->indicatorsOn == IndicatorsOf(lamp) ? kAccent : kText;
}

void CarLampButton::SwitchButton() {
  VehicleController* car = ActiveVehicle::Player();
  if (!car) return;
  if (lamp != Lamp::HeadLights) {
    // Pressing the lit side turns it off; pressing another goes straight over to that one.
    car->indicatorsOn = car->indicatorsOn == IndicatorsOf(lamp) ? Indicators::Off : IndicatorsOf(lamp);
    return;
  }
  // The old high beam is kept because the next line overwrites it, and that line must read low
  // beam before it changes. As low/high, the presses go 0/0, 1/0, 1/1 and back to 0/0.
  const bool wasHigh = car->highBeamHeadLightsOn;
  car->highBeamHeadLightsOn = car->lowBeamHeadLightsOn && !wasHigh;
  car->lowBeamHeadLightsOn = !wasHigh;
}

void ChangeCameraButton::ChangeCamera() {
  if (const auto* rig = PlayerCameraController::Instance()) rig->driveCamera->ChangeCamera();
}

}  // namespace carbox
