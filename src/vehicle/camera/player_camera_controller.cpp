#include "vehicle/camera/player_camera_controller.h"

#include "engine/core/time.h"
#include "engine/driving/drive_camera.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/store/prefs.h"
#include "vehicle/camera/camera_glide.h"
#include "vehicle/player/player_controller.h"

namespace carbox {
namespace {

constexpr float kGlideRate = 5;         ///< per second
constexpr Vec3 kCircleStart{-5, 3, 0};  ///< from the car
constexpr float kCircleSpeed = 20;      ///< degrees a second

}  // namespace

float YawToShowAt(float viewportX, float verticalFov, float aspect) {
  const float halfWidth = std::tan(verticalFov * kDegToRad / 2) * aspect;  // at a distance of 1
  return -std::atan((2 * viewportX - 1) * halfWidth) * kRadToDeg;
}

int PlayerCameraController::CameraMode() { return Prefs::GetInt("PlayerCameraMode"); }

void PlayerCameraController::SetCameraMode(int value) { Prefs::SetInt("PlayerCameraMode", value); }

void PlayerCameraController::Awake() {
  SingletonBehaviour::Awake();
  driveCamera = Object().Get<DriveCamera>();
  cam = Object().GetInChildren<Camera>();
  camParent = cam->Object().Parent();
  stageParent = Object().AddChild("StageParent");
}

void PlayerCameraController::Start() {
  const int mode = CameraMode();
  if (mode >= 0 && mode < static_cast<int>(carbox::CameraMode::Count))
    driveCamera->cameraMode = static_cast<carbox::CameraMode>(mode);
}

void PlayerCameraController::Update() {
  using enum PlayerCameraStage;
  if (Input::DebugKeyPressed(Key::H)) SetCamera(cameraStage == Driving ? RoundPlayer : Driving);
  if (const int mode = static_cast<int>(driveCamera->cameraMode); mode != CameraMode()) SetCameraMode(mode);
}

void PlayerCameraController::LateUpdate() {
  if (cameraStage == PlayerCameraStage::Driving) GlideHome();
}

void PlayerCameraController::SetCamera(PlayerCameraStage stage) {
  if (std::exchange(cameraStage, stage) == stage) return;
  circledCarAt = 0.5f;
  StopRoutine(circling);
  SetDrivingEnable(stage == PlayerCameraStage::Driving);
  if (const auto* player = PlayerController::Instance(); player && stage == PlayerCameraStage::RoundPlayer)
    circling = StartRoutine(CircleCar(player->Object()));
}

void PlayerCameraController::SetDrivingEnable(bool isEnable) {
  driveCamera->SetEnabled(isEnable);
  cam->Object().SetParent(isEnable ? camParent.Get() : nullptr);
  if (isEnable) driveCamera->orbitX = driveCamera->orbitY = driveCamera->orbitResetTimer = 0;
}

bool PlayerCameraController::IsFirstPersonMode() const {
  return driveCamera && driveCamera->cameraMode == carbox::CameraMode::FirstPerson;
}

Routine PlayerCameraController::CircleCar(Ref<GameObject> car) {
  // The pivot follows the car without hanging from it, so the camera neither rolls over with a wreck nor goes with it.
  Vec3 offset = Euler(0, car->EulerAngles().y, 0) * kCircleStart;
  const auto placePivot = [&] {
    const float yaw = cam ? YawToShowAt(circledCarAt, cam->ShownFieldOfView(), cam->Aspect()) : 0;
    stageParent->SetPose(car->Position() + offset, LookRotation(-offset) * AngleAxis(yaw, kUp));
  };
  placePivot();
  cam->Object().SetParent(stageParent.Get());
  while (car) {
    GlideHome();
    offset = AngleAxis(kCircleSpeed * Time::RealDelta(), kUp) * offset;
    placePivot();
    co_await NextFrame();
  }
}

void PlayerCameraController::GlideHome() {
  GameObject& eye = cam->Object();
  if (eye.Parent()) GlideTo(eye, *eye.Parent(), kGlideRate * Time::RealDelta());
}

void CarShowController::Start() {
  Reflash();
  Update();
}

void CarShowController::Update() {
  const auto* rig = PlayerCameraController::Instance();
  if (!rig || !rig->driveCamera) return;
  const bool inside = rig->IsFirstPersonMode() && rig->cameraStage == PlayerCameraStage::Driving;
  if (std::exchange(isFps, inside) != inside) Reflash();
}

void CarShowController::Reflash() {
  for (const auto& object : tpsShow)
    if (object) object->SetActive(!isFps);
  for (const auto& object : fpsShow)
    if (object) object->SetActive(isFps);
}

}  // namespace carbox
