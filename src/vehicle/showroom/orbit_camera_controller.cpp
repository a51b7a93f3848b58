/*
 * Keeps an object circling a target: input, a given rotation or a reset changes the stored yaw,
 * pitch and distance, and Place then turns these into a pose.
 */
#include "vehicle/showroom/orbit_camera_controller.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "foundation/math/math_util.h"

namespace carbox {
namespace {

constexpr float kZoomPerNotch = 0.1f;  ///< a share of the distance

}  // namespace

void OrbitCameraController::Update() {
  if (!enableInteraction) return;
  const Pointer& touch = Input::Touch();
  // The step shrinks with the distance: one notch takes 1 off 10, but only 0.5 off 5.
  distance -= touch.scroll * kZoomPerNotch * distance;
  distance = Clamp(distance, static_cast<float>(minDistance), static_cast<float>(maxDistance));
  if (touchingPad && touch.held && !touch.pressed) {
    const Vec2 turn = touch.delta * axisMoveSpeedTouch * axisRatioTouch;
    xSpeed += turn.x;
    ySpeed -= turn.y;
  }
  Place();
}

void OrbitCameraController::TransitionTo(Quat rotation) {
  const Vec3 angles = EulerAngles(rotation);
  // A pitch of 350 becomes -10, so it is signed before Place may clamp it.
  ySpeed = DeltaAngle(0, angles.x);
  xSpeed = angles.y;
  Place();
}

void OrbitCameraController::Reset() {
  xSpeed = ySpeed = 0;
  distance = defaultDistance;
  Place();
}

void OrbitCameraController::Place() {
  if (clampY) ySpeed = MathUtil::ClampAngle(ySpeed, yLimitClamp.x, yLimitClamp.y);
  const Quat rotation = Euler(ySpeed, xSpeed, 0);
  // Backing off along its own forward axis keeps the target straight ahead; without a target the
  // angles still change but the object stays put.
  if (target) Object().SetPose(target->Position() - rotation * kForward * distance, rotation);
}

void OrbitTouchPad::SetTouching(bool value) {
  if (cameraOrbit)
    cameraOrbit->touchingPad = value;
  else
    Log::Warning("Please assign a camera orbit target");
}

}  // namespace carbox
