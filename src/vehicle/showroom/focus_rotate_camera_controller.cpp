#include "vehicle/showroom/focus_rotate_camera_controller.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "vehicle/camera/camera_glide.h"

namespace carbox {

void FocusTargetObject::Start() {
  if (auto* controller = FocusRotateCameraController::Instance()) controller->targetObject = this;
}

void FocusRotateCameraController::Awake() {
  SingletonBehaviour::Awake();
  rotateCamera = Object().GetInChildren<FocusRotateCamera>();
}

void FocusRotateCameraController::Update() {
  if (targetPoint) {
    const float share = Time::Delta() * lerpSpeed;
    GlideTo(rotateCamera->Object(), *targetPoint, share);
    if (auto* camera = rotateCamera->mainCamera.Get())
      camera->fieldOfView = Lerp(camera->fieldOfView, rotateCamera->defaultFov, share);
  }
  if (!rotateCamera->Enabled() && FocusRotateCameraBoard::DragValue() != Vec2(0)) CancalFocus();
}

void FocusRotateCameraController::SetNewTarget(GameObject& target, const FocusRotateValue& focusValue) {
  rotateCamera->SetEnabled(true);
  rotateCamera->target = target;
  rotateCamera->focusValue = focusValue;
}

void FocusRotateCameraController::SetTargetPoint(GameObject& point) {
  targetPoint = point;
  rotateCamera->SetEnabled(false);
}

void FocusRotateCameraController::SetTargetPoint(int pointID) {
  if (!targetObject) return;
  const auto& points = targetObject->cameraPointList;
  if (pointID < 0 || pointID >= std::ssize(points) || !points[pointID]) return CancalFocus();
  SetTargetPoint(*points[pointID]);
  currentPointID = pointID;
}

void FocusRotateCameraController::CancalFocus() {
  targetPoint = nullptr;
  currentPointID = -1;
  rotateCamera->SetEnabled(true);
  rotateCamera->lerpSpeed = 0;
}

void FocusNewTargetTest::Update() {
  auto* controller = FocusRotateCameraController::Instance();
  if (!controller) return;
  if (Input::DebugKeyPressed(Key::O)) controller->SetNewTarget(Object(), rotateValue);
  if (Input::DebugKeyPressed(Key::P)) controller->rotateCamera->BackBaseCamera();
}

}  // namespace carbox
