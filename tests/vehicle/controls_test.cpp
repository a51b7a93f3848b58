/*
 * Drives the on-screen controls with simulated keys, pointer and pad, and checks what arrives in
 * the player car's inputs. The fixture builds the controls on a canvas; a test then sets a device
 * state, lets frames run and reads the car, the visibility of a control or a setting. Device state
 * stays as set until a test changes it, so a test that expects zero steering or throttle first
 * releases what it pressed, or hides the controls.
 */
#include "content/hud/driving_controls.h"
#include "engine/driving/drive_camera.h"
#include "engine/driving/driving_settings.h"
#include "engine/driving/steering_wheel.h"
#include "engine/driving/vehicle_controller.h"
#include "engine/input/input.h"
#include "engine/store/prefs.h"
#include "engine/ui/touch_button.h"
#include "engine/ui/ui.h"
#include "support/garage_test.h"
#include "vehicle/camera/player_camera_controller.h"
#include "vehicle/input/control_setting.h"
#include "vehicle/input/gas_silder.h"
#include "vehicle/input/setting_widgets.h"
#include "vehicle/tuning/modification_controller.h"

namespace carbox {
namespace {

class ControlsTest : public GarageTest {
 protected:
  ControlsTest() {
    GameObject& canvas = GameObject::Create("Canvas");
    ui::AddCanvas(canvas);
    hud = content::DrivingControls().Build(canvas);
    RunFor(0.5f);
  }

  /// `where` is a fraction of the control's rectangle.
  void Hold(std::string_view control, Vec2 where = Vec2(0.5f)) {
    const Rect area = ui::RectOf(*hud->FindDescendant(control)).ScreenRect();
    // Maps the fraction from the rectangle's minimum corner: with a minimum of (10, 20) and a size
    // of (200, 100), a `where` of (0.5, 0.25) puts the pointer at (110, 45).
    devices.MovePointer(area.min + area.Size() * where);
    devices.SetPointerDown(true);
    Step(3);
  }
  void LetGo() {
    devices.SetPointerDown(false);
    Step(3);
  }
  void Tap(std::string_view control) { Hold(control), LetGo(); }
  bool Shows(std::string_view control) { return hud->FindDescendant(control)->ActiveInHierarchy(); }

  InputDevices& devices = Shared<InputDevices>();
  // Member initialisers run before the constructor body, so the car exists by the time the
  // controls are built.
  VehicleController& car = *BuildPlayerCar().controller;
  Ref<GameObject> hud;
};

TEST_F(ControlsTest, KeysPressTheControlsOnlyWhileThoseAreShown) {
  GasSilder::SetSilderOpen(true);
  for (const Key key : {Key::W, Key::A, Key::Space, Key::LeftShift}) devices.SetKey(key, true);
  RunFor(0.5f);
  EXPECT_EQ(Vec4(car.inputs.throttle, car.inputs.steer, car.inputs.handbrake, car.inputs.boost), Vec4(1, -1, 1, 1));

  // The keys stay down here, so the zeros below come from hiding the controls and not from a
  // release.
  hud->SetActive(false);
  RunFor(0.5f);
  EXPECT_EQ(Vec4(car.inputs.throttle, car.inputs.steer, car.inputs.handbrake, car.inputs.boost), Vec4(0));
}

TEST_F(ControlsTest, TheThrottleFollowsTheFingerOnlyWithTheRealisticOption) {
  for (const bool realistic : {false, true}) {
    GasSilder::SetSilderOpen(realistic);
    // A touch at a quarter of the button's height: full throttle without the option, about 0.25
    // with it.
    Hold("GasButton", {0.5f, 0.25f});
    EXPECT_NEAR(car.inputs.throttle, realistic ? 0.25f : 1, 0.02f);
    LetGo();
    EXPECT_EQ(car.inputs.throttle, 0);
  }
}

TEST_F(ControlsTest, EachControlTypeShowsItsControlsAndLeavesNoSteeringBehind) {
  auto& choice = Spawn<SettingMobelController>();
  choice.SteeringWheelChange();
  devices.SetKey(Key::D, true);
  RunFor(1);
  EXPECT_TRUE(Shows("SteeringWheel") && !Shows("LeftButton"));
  EXPECT_GT(car.inputs.steer, 0.9f);

  // The type changes while the wheel is still turned by D, so steering left over from it would
  // show in the next checks.
  choice.GyroChange();
  devices.SetKey(Key::D, false);
  devices.SetPadAxis(PadAxis::Steer, -0.5f);
  RunFor(0.5f);
  EXPECT_FALSE(Shows("SteeringWheel") || Shows("LeftButton"));
  EXPECT_FLOAT_EQ(car.inputs.steer, 2 * Input::Tilt().x);
  EXPECT_LT(car.inputs.steer, 0);

  choice.TouchChange();
  devices.SetPadAxis(PadAxis::Steer, 0);
  RunFor(0.5f);
  EXPECT_TRUE(Shows("LeftButton"));
  EXPECT_EQ(car.inputs.steer, 0);
}

TEST_F(ControlsTest, StoredSettingsReachTheControlsAndTheCarAndAStoredModeOutOfRangeReadsAsTheDefault) {
  auto& settings = *hud->Get<ControlSettingTruck>();
  auto& tuning = *car.Object().Get<ModificationController>();
  settings.SetTouchSensitivity(7);
  settings.SetSteeringWheelMaxAngle(270);
  ControlSettingBase::SetDriveMode(DriveMode::Drift);
  settings.ApplyControlChange();
  // The one stored sensitivity has to reach both smoothing fields of both buttons.
  for (const ui::TouchButton* button : {settings.leftButton.Get(), settings.rightButton.Get()})
    EXPECT_EQ(Vec2(button->smoothing.sensitivity, button->smoothing.gravity), Vec2(7));
  EXPECT_EQ(settings.steeringWheelController->maxAngle, 270);
  EXPECT_EQ(settings.steeringWheelController->resetSpeed, ControlSettingBase::SteeringWheelResetPosSpeed);
  EXPECT_EQ(DrivingSettings::Instance().BehaviorIndex(), static_cast<int>(DriveMode::Drift));
  EXPECT_EQ(tuning.driveMode, DriveMode::Drift);

  // Writes the preference directly, past SetDriveMode. Drift was applied just before, so a bad
  // value that was merely ignored would leave Drift in place and fail.
  Prefs::SetInt("DriveMode", 7);
  settings.ApplyControlChange();
  EXPECT_EQ(DrivingSettings::Instance().BehaviorIndex(), static_cast<int>(DriveMode::Simulator));
  EXPECT_EQ(tuning.driveMode, DriveMode::Simulator);
}

TEST_F(ControlsTest, TheSmallButtonsWorkGearHornLampsAndCamera) {
  Tap("GearButton");
  RunFor(1);
  EXPECT_EQ(car.DisplayGear(), -1);

  // Held rather than tapped, because the sound object is expected only while the button is down.
  Hold("HornButton");
  EXPECT_TRUE(Shows("HornSound"));
  LetGo();
  EXPECT_FALSE(Shows("HornSound"));

  Tap("HeadLightButton");
  Tap("HazardButton");
  EXPECT_TRUE(car.lowBeamHeadLightsOn && car.indicatorsOn == Indicators::Both);

  Tap("ChangeCameraButton");
  // The mode is read after another scene has loaded, so the choice has to outlast the scene in
  // which it was made.
  Scenes::Load("Yard");
  Step(3);
  EXPECT_EQ(PlayerCameraController::Instance()->driveCamera->cameraMode, CameraMode::FirstPerson);
}

}  // namespace
}  // namespace carbox
