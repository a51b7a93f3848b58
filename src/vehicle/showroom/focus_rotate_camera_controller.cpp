#include "vehicle/showroom/focus_rotate_camera_controller.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "vehicle/camera/camera_glide.h"
#include "vehicle/parts/part_animation.h"
#include "vehicle/showroom/focus_parts.h"

namespace carbox {

void FocusTargetObject::Start() {
  if (auto* controller = FocusRotateCameraController::Instance()) controller->targetObject = this;
}

void FocusRotateCameraController::Awake() {
  SingletonBehaviour::Awake();
  rotateCamera = Object().GetInChildren<FocusRotateCamera>();
}

namespace {

/// The point of view of that part on the car now on show.
GameObject* PointOf(FocusPartType type) {
  for (const FocusPartUnit* part : GameObject::FindAll<FocusPartUnit>())
    if (part->partType == type && part->focusCameraPoint) return part->focusCameraPoint.Get();
  return nullptr;
}

/// Whatever of that part opens, where it is now; empty for a part that does not open.
Bounds OpeningPieces(FocusPartType type) {
  Bounds box;
  for (const PartAnimationBase* piece : GameObject::FindAll<PartAnimationBase>()) {
    if (piece->partType != type || !piece->targetObj) continue;
    for (Renderer* renderer : piece->targetObj->GetAllInChildren<Renderer>())
      if (renderer->IsActiveAndEnabled()) box.Include(renderer->WorldBounds());
  }
  return box;
}

/// The room around a part's marker point that its own view shows it in.
Bounds Surroundings(FocusPartType type, const Pose& view, float verticalFov) {
  constexpr float kShare = 0.5f;  // of the view's height, to either side of the point
  for (const FocusPartUnit* part : GameObject::FindAll<FocusPartUnit>()) {
    if (part->partType != type || !part->partPoint) continue;
    const Vec3 point = part->partPoint->Position();
    const float depth = Dot(point - view.position, view.rotation * kForward);
    if (depth <= 0) return {};
    return Bounds::Around(point, Vec3(2 * kShare * depth * std::tan(verticalFov * kDegToRad / 2)));
  }
  return {};
}

}  // namespace

Vec3 FramedPosition(const Pose& view, const Bounds& box, float verticalFov, float aspect, const Rect& area) {
  // In the camera's own axes a corner shows inside the area when its sideways offset lies between the area's edges
  // times its depth. That bounds how near the camera may be, and at that depth, how far to either side.
  const Quat toView = Inverse(view.rotation);
  Vec3 eye = toView * view.position;
  const float tanV = std::tan(verticalFov * kDegToRad / 2);
  const Vec2 lowEdge = (area.min * 2.f - 1.f) * Vec2(tanV * aspect, tanV);
  const Vec2 highEdge = (area.max * 2.f - 1.f) * Vec2(tanV * aspect, tanV);
  Vec2 low(kInfinity), high(-kInfinity);
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 world{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                     corner & 4 ? box.max.z : box.min.z};
    const Vec3 seen = toView * world;
    low = glm::min(low, Vec2(seen) - lowEdge * seen.z);
    high = glm::max(high, Vec2(seen) - highEdge * seen.z);
  }
  const Vec2 room = (low - high) / glm::max(highEdge - lowEdge, Vec2(1e-4f));
  eye.z = std::min({eye.z, room.x, room.y});
  const Vec2 side = glm::clamp(Vec2(eye), high + highEdge * eye.z, low + lowEdge * eye.z);
  return view.rotation * Vec3(side, eye.z);
}

Pose FocusRotateCameraController::Goal() {
  Pose own{targetPoint->Position(), targetPoint->Rotation()};
  const Camera* camera = rotateCamera->mainCamera.Get();
  if (!framedPart || !camera) return own;
  // The part's own view in the room that the panes leave, for at 21:9 the item list would hide half of the roof's view
  // and the car under the bonnet and the door; and what of the part opens, whole wherever it swings.
  Bounds box = Surroundings(*framedPart, own, camera->ShownFieldOfView());
  box.Include(OpeningPieces(*framedPart));
  if (box.IsEmpty()) return own;
  constexpr float kClearance = 0.03f;  // of the screen, between the part and a pane
  const Rect open = openArea.Advance();
  const Rect area{open.min + kClearance, open.max - kClearance};
  if (area.Width() <= 0 || area.Size().y <= 0) return own;
  return {FramedPosition(own, box, camera->ShownFieldOfView(), camera->Aspect(), area), own.rotation};
}

void FocusRotateCameraController::Update() {
  if (framedPart && !targetPoint)
    if (GameObject* point = PointOf(*framedPart)) targetPoint = point;  // the car has been built anew
  if (targetPoint) {
    const float share = Time::Delta() * lerpSpeed;
    const Pose goal = Goal();
    GlideTo(rotateCamera->Object(), goal.position, goal.rotation, share);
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
  framedPart.reset();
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

void FocusRotateCameraController::FocusOn(FocusPartType part, GameObject& point) {
  SetTargetPoint(point);
  framedPart = part;
  openArea = {};
}

void FocusRotateCameraController::CancalFocus() {
  framedPart.reset();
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
