/*
 * Car parts open and close on a tap, as long as no GameCanvas exists. A press and its release must
 * both hit one of the part's colliders; the state then flips, and the virtual DoAnimation brings
 * the part to that state. Hinged parts move by tween and carry the model along, while material
 * parts pass the state straight to their objects and need no animation. NeedClose and the debug
 * keys act without the hit test.
 */
#include "vehicle/parts/part_animation.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "foundation/canvas/game_canvas.h"
#include "foundation/utility/layer_enum.h"
#include "vehicle/assembly/material_sets.h"
#include "vehicle/damage/detachable_part.h"
#include "vehicle/showroom/focus_rotate_camera.h"

namespace carbox {
namespace {

/// The assembly puts the whole car on its own layer first.
constexpr float kLayerDelay = 0.5f;

// Angles become signed: 350 turns into -10. AddDetachablePart relies on the sign, since it takes
// the hinge's axis from these angles.
Vec3 SignedAngles(Vec3 angles) { return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z)}; }

}  // namespace

bool PartAnimationBase::canController() { return !GameCanvas::Instance(); }

void PartAnimationBase::Awake() {
  if (!targetObj) return;
  // Collected once: without a model the list stays empty and no tap can hit the part.
  const auto colliders = targetObj->GetAllInChildren<Collider>();
  colliderList.assign(colliders.begin(), colliders.end());
}

Routine PartAnimationBase::JoinTapLayer() {
  co_await EndOfFrame();
  co_await Seconds(kLayerDelay);
  if (!canController()) co_return;
  // IsHit casts against this layer alone, so the part takes no taps until this has run.
  for (const auto& collider : colliderList)
    if (collider) collider->Object().SetLayer(LayerEnum::Raycast);
}

void PartAnimationBase::Update() {
  if (!canController()) return;
  const Pointer& touch = Input::Touch();
  if (touch.pressed) isDown = IsHit();
  // The exchange clears isDown on release even when the pointer has left the part, so a drag that
  // ends elsewhere does not count as a tap.
  if (touch.released && std::exchange(isDown, false) && IsHit()) TouchCollider();

  // DoAnimation is called directly, past the CanAnimation check, so parts still close while taps
  // are barred from moving them.
  if (isOpen() && PartAnimationManager::NeedClose) {
    SetIsOpen(false);
    DoAnimation(false);
  }
  // X clears the state first, so the toggle on the next line ends in open, whereas Space alone
  // flips whatever state there is.
  if (Input::DebugKeyPressed(Key::X)) SetIsOpen(false);
  if (Input::DebugKeyPressed(Key::Space) || Input::DebugKeyPressed(Key::X)) TouchCollider();
}

bool PartAnimationBase::IsHit() const {
  const Camera* camera = Camera::Main();
  const Vec2 point = Input::Touch().position;
  if (!camera || FocusRotateCameraBoard::IsCoveredAt(point)) return false;
  const Ray ray = camera->ScreenPointToRay(point);
  const auto hit = Physics::Raycast(ray.origin, ray.direction, kInfinity, {.layers = LayerBit(LayerEnum::Raycast)});
  return hit && std::find(colliderList.begin(), colliderList.end(), hit->collider) != colliderList.end();
}

void PartAnimationBase::TouchCollider() {
  SetIsOpen(!isOpen());
  TryDoAnimation();
}

void PartAnimationBase::TryDoAnimation() {
  if (PartAnimationManager::CanAnimation) DoAnimation(false);
}

void PartAnimationBase::DoCloseSoon() {
  SetIsOpen(false);
  DoAnimation(true);
}

void PartAnimationBase::DoOpenAnimation() {
  // Snapping shut first makes the tween start from the closed pose, even if the part was already
  // open.
  DoCloseSoon();
  SetIsOpen(true);
  DoAnimation(false);
}

void PartAnimationJointUnit::Awake() {
  PartAnimationBase::Awake();
  defaultLocalPos = Object().LocalPosition();
  defaultLocalRot = SignedAngles(Object().LocalEulerAngles());
}

void PartAnimationJointUnit::DoAnimation(bool isSoon) {
  // Tweens from an earlier call are stopped first, or they would go on pulling the hinge towards
  // the old pose.
  moveTweener.Kill();
  rotateTweener.Kill();
  if (!targetObj) return;
  GameObject& hinge = Object();
  const Vec3 position = isOpen() ? openLocalPos : defaultLocalPos;
  const Quat rotation = Euler(isOpen() ? openLocalRot : defaultLocalRot);

  // The model must hang on the hinge before the hinge moves, or it would stay behind.
  targetObj->SetParent(&hinge);
  if (isSoon) {
    hinge.SetLocalPosition(position);
    hinge.SetLocalRotation(rotation);
    return ReleaseModelIfClosed();
  }
  moveTweener = tween::LocalMove(hinge, position, times).SetEase(ease).Unscaled();
  // Both tweens last `times`, so the end of the rotation stands for the end of the whole move.
  rotateTweener = tween::LocalRotate(hinge, rotation, times).SetEase(ease).Unscaled().OnComplete([this] {
    ReleaseModelIfClosed();
  });
}

void PartAnimationJointUnit::ReleaseModelIfClosed() {
  // A closed model becomes the hinge's sibling again; an open one stays its child. The state is
  // read when the move ends, not when it began.
  if (!isOpen() && targetObj) targetObj->SetParent(Object().Parent());
}

void PartAnimationJointUnit::ReadCurrentValue() {
  openLocalPos = Object().LocalPosition();
  openLocalRot = SignedAngles(Object().LocalEulerAngles());
}

void PartAnimationJointUnit::AddDetachablePart() {
  GameObject* panel = Object().Parent();
  if (!panel) return;
  auto& part = panel->GetOrAdd<DetachablePart>();
  part.looseForce = 10;
  part.breakForce = 100;
  if (part.joints.empty()) part.joints.resize(1);
  // defaultLocalPos is relative to the hinge's parent, which is the panel that gets the joint. The
  // open angles serve as the axis: (0, 60, 0) gives (0, 1, 0) and (0, -60, 0) gives (0, -1, 0).
  // Joints after the first are left as they are.
  part.joints[0] = PartJoint{
      .hingeAnchor = defaultLocalPos, .hingeAxis = Normalized(openLocalRot), .useLimits = true, .maxLimit = 80};
  // A door's side comes from the panel's x: -0.8 makes it the left door, 0 or more the right one.
  if (partType == FocusPartType::Door)
    part.partType = panel->LocalPosition().x < 0 ? CarPartType::LeftDoor : CarPartType::RightDoor;
  else
    part.partType = partType == FocusPartType::Hood || partType == FocusPartType::BumperFront ? CarPartType::CarFont
                                                                                              : CarPartType::Body;
}

// The first object speaks for the whole list, which works because SetIsOpen writes to all of them.
// An empty list or a missing first object reads as closed.
bool PartAnimationChangeMaterial::isOpen() const {
  return !changeList.empty() && changeList.front() && changeList.front()->isOpen;
}

void PartAnimationChangeMaterial::SetIsOpen(bool value) {
  for (const auto& each : changeList)
    if (each) each->SetOpen(value);
}

}  // namespace carbox
