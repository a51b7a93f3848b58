/*
 * Ties the HUD to a vehicle and feeds that vehicle's wheel and tilt steering each frame. Awake
 * looks for the vehicle through the camera and registers for the camera's attach event, which
 * later moves the HUD to another one. The control type is read from the shared driving settings on
 * each update, so a change shows at once without a call to the HUD.
 */
#include "vehicle/hud/hud_controller.h"

#include "engine/driving/driving_settings.h"
#include "engine/driving/steering_wheel.h"
#include "engine/driving/vehicle_controller.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "foundation/events/event_handler.h"
#include "foundation/utility/engine_utility.h"
#include "vehicle/camera/camera_controller.h"
#include "vehicle/input/control_setting.h"
#include "vehicle/input/setting_widgets.h"
#include "vehicle/input/vehicle_base.h"

namespace carbox {

void AbstractVehicleController::Awake() {
  const Camera* camera = EngineUtility::FindCamera(m_Character.Get());
  if (!camera) return;
  // A character that is already set wins over the one the camera follows.
  if (!m_Character) m_Character = camera->Object().Get<CameraController>()->Vehicle();
  if (m_Character) vehicle = m_Character->Get<VehicleBase>();
  EventHandler::RegisterEvent(camera->Object(), kCameraAttachCharacterEvent, *this,
                              &AbstractVehicleController::OnAttachCharacter);
}

void AbstractVehicleController::OnAttachCharacter(GameObject* character) {
  // Attaching the same character again does nothing: the vehicle isn't looked up anew, and the
  // enabled state stays.
  if (m_Character == character) return;
  m_Character = character;
  vehicle = character ? character->Get<VehicleBase>() : nullptr;
  SetEnabled(character != nullptr);
}

void AbstractHudController::Awake() {
  AbstractVehicleController::Awake();
  controlSetting = Object().GetInParent<ControlSettingBase>();
  // The settings page, which also does this, may never have been opened in this run.
  SettingMobelController::ApplyStoredType();
}

void AbstractHudController::Start() {
  if (controlSetting) controlSetting->ApplyControlChange();
}

void AbstractHudController::Inputs() {
  const MobileController type = DrivingSettings::Instance().mobileController;
  // Without a vehicle or a known type, the controls keep their last visibility.
  if (!vehicle || type < MobileController::TouchScreen || type > MobileController::SteeringWheel) return;
  const bool byWheel = type == MobileController::SteeringWheel && steeringWheel;
  const bool byTilt = type == MobileController::Gyro && controlSetting;

  for (const auto& button : {leftButton, rightButton})
    if (button) button->SetActive(type == MobileController::TouchScreen);
  if (steeringWheel) steeringWheel->Object().SetActive(byWheel);
  // The input that isn't in use is written as zero, or its last value would go on steering after a
  // change of type.
  vehicle->steeringWheelInput = byWheel ? steeringWheel->Input() : 0;
  // With a sensitivity of 2, a tilt of 0.3 gives 0.6.
  vehicle->gyroInput = byTilt ? Input::Tilt().x * controlSetting->GravitySensitivity() : 0;
}

void CarHudController::Update() {
  HudController::Update();
  // Awake leaves the component enabled when it finds no character, so this check can repeat until
  // the player has a car. The inputs have already run by then, so steering starts with the next
  // update.
  if (const VehicleController* car = ActiveVehicle::Player(); car && !m_Character) OnAttachCharacter(&car->Object());

  // This is a reference, so the debug keys change the live setting but not the stored one.
  MobileController& type = DrivingSettings::Instance().mobileController;
  if (Input::DebugKeyPressed(Key::I)) type = MobileController::TouchScreen;
  if (Input::DebugKeyPressed(Key::O)) type = MobileController::SteeringWheel;
  if (Input::DebugKeyPressed(Key::P)) type = MobileController::Gyro;
}

}  // namespace carbox
