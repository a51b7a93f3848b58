/*
 * Moves one camera between the drive camera's rig and a slow circle around the player's car, and
 * swaps the car's inside and outside objects to match. SetCamera chooses the stage and starts or
 * stops the circling routine. Both views work by parenting the camera to a node, which GlideHome
 * then eases it towards, so a change of view is a change of parent and not a jump.
 * CarShowController isn't told of changes; it compares the rig's stage and mode with its own flag
 * on every update.
 */
#include "vehicle/camera/player_camera_controller.h"

#include "engine/core/time.h"
#include "engine/driving/drive_camera.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/store/prefs.h"
#include "vehicle/camera/camera_glide.h"
#include "vehicle/player/player_controller.h"

namespace carbox {
namespace {

constexpr float kGlideRate = 5;         ///< per second
constexpr Vec3 kCircleStart{-5, 3, 0};  ///< from the car
constexpr float kCircleSpeed = 20;      ///< degrees a second

/// How far the car reaches from its origin: the radius of a ball around the origin that holds all of its meshes.
float Reach(GameObject& car) {
  float reach = 0;
  const Mat4 toCar = car.WorldToLocal();
  // Each mesh's box goes from mesh space through the world into the car's space, so the result
  // doesn't depend on where the car stands or how it is turned.
  for (const MeshRenderer* mesh : car.GetAllInChildren<MeshRenderer>()) {
    if (!mesh->SharedMesh()) continue;
    const Bounds box = mesh->SharedMesh()->LocalBounds().Transformed(toCar * mesh->Object().LocalToWorld());
    if (box.IsEmpty()) continue;
    // Taking the larger absolute value on each axis gives the box corner farthest from the origin:
    // min (-1, 0, -2) and max (1, 1.5, 2.5) give (1, 1.5, 2.5), a reach of about 3.08.
    reach = std::max(reach, Length(glm::max(glm::abs(box.min), glm::abs(box.max))));
  }
  return reach;
}

}  // namespace

CircledView ViewToShowIn(Vec2 strip, float reach, float least, float verticalFov, float aspect) {
  // The strip's edges as angles from the line of sight: the ball sits midway between them, where it may fill half the
  // angle between them.
  constexpr float kMargin = 0.02f;                                         // of the width, inside either edge
  const float halfWidth = std::tan(verticalFov * kDegToRad / 2) * aspect;  // at a distance of 1
  // A share from 0 to 1 becomes -1 to 1 across the view. With 60 degrees, aspect 16:9 and strip
  // {0.5, 1}, the edges lie at about 2.4 and 44.6 degrees, so the yaw is about -23.5 and a reach
  // of 3 needs about 8.3 m.
  const float left = std::atan((2 * (strip.x + kMargin) - 1) * halfWidth);
  const float right = std::atan((2 * (strip.y - kMargin) - 1) * halfWidth);
  const float half = (right - left) / 2;
  // A ball's outline is a tangent, hence the sine and not the tangent of the half angle. A strip
  // no wider than its two margins leaves no angle to divide by and falls back to `least`.
  const float distance = half > 0 ? std::max(least, reach / std::sin(std::min(half, kPi / 2))) : least;
  return {-(left + right) / 2 * kRadToDeg, distance};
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
  // A stored number outside the enum is ignored, and the drive camera keeps the mode it already
  // has.
  if (mode >= 0 && mode < static_cast<int>(carbox::CameraMode::Count))
    driveCamera->cameraMode = static_cast<carbox::CameraMode>(mode);
}

void PlayerCameraController::Update() {
  using enum PlayerCameraStage;
  if (Input::DebugKeyPressed(Key::H)) SetCamera(cameraStage == Driving ? RoundPlayer : Driving);
  if (const int mode = static_cast<int>(driveCamera->cameraMode); mode != CameraMode()) SetCameraMode(mode);
}

void PlayerCameraController::LateUpdate() {
  // CircleCar glides the camera itself, so gliding here in that stage too would apply the rate
  // twice a frame.
  if (cameraStage == PlayerCameraStage::Driving) GlideHome();
}

void PlayerCameraController::SetCamera(PlayerCameraStage stage) {
  // Asking for the current stage again changes nothing, so a running circle isn't restarted and
  // its strip isn't reset.
  if (std::exchange(cameraStage, stage) == stage) return;
  // A strip set before the stage change is lost here, so SetCircledCarIn has to follow SetCamera.
  circledCarIn = {0, 1};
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
  // Measured once, so parts that move or come loose later don't change the distance.
  const float reach = Reach(*car);
  const auto placePivot = [&] {
    CircledView view{0, Length(kCircleStart)};
    // The strip is read again on each call, so a new one takes effect in mid-circle. The usual
    // distance, about 5.83 m, is the lower limit.
    if (cam) view = ViewToShowIn(circledCarIn, reach, view.distance, cam->ShownFieldOfView(), cam->Aspect());
    stageParent->SetPose(car->Position() + Normalized(offset) * view.distance,
                         LookRotation(-offset) * AngleAxis(view.yaw, kUp));
  };
  // The first GlideHome runs before the loop places the pivot, so without this the camera would
  // head for the pivot's old pose.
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
  // Update calls Reflash only when the flag changes and returns early without a rig, so the
  // initial state has to be applied here.
  Reflash();
  Update();
}

void CarShowController::Update() {
  const auto* rig = PlayerCameraController::Instance();
  if (!rig || !rig->driveCamera) return;
  // The driver's objects need both conditions: a car circled while the mode is still first person
  // shows its outside.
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
