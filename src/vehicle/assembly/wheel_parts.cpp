#include "vehicle/assembly/wheel_parts.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/assembly/base_car.h"

namespace carbox {
namespace {

constexpr int kThicknessShape = 0;

}  // namespace

void WheelReference::Awake() {
  if (model) skinnedMeshRenderer = model->Get<MeshRenderer>();
}

void WheelReference::SetLeft(bool isLeft) {
  Log::Info("WheelReference - SetLeft = {}", isLeft);
  if (!model) return;
  const Vec3 angles = model->EulerAngles();
  model->SetEulerAngles({angles.x, angles.y, isLeft ? 180 : 360});
}

void WheelReference::SetTireThickness(float value) {
  Log::Info("WheelReference - SetTireThickness = {}", value);
  if (skinnedMeshRenderer) skinnedMeshRenderer->SetBlendShapeWeight(kThicknessShape, value);
}

float WheelReference::GetTireThickness() const {
  return skinnedMeshRenderer ? skinnedMeshRenderer->BlendShapeWeight(kThicknessShape) : 0;
}

void CarWheelController::Start() {
  for (const ItemSlot* slot : Object().GetAllInChildren<ItemSlot>()) {
    if (slot->slotId % kSlotsPerWheel != kCaliperSlotOffset) continue;
    caliper = slot->Object();
    slotID = slot->slotId;
  }
}

void CarWheelController::LateUpdate() {
  if (!caliper) return;
  // Steering and camber move the axle; whatever else is in the wheel's rotation is spin, also past a quarter turn,
  // where Euler angles flip.
  const Quat wheel = Object().LocalRotation();
  caliper->SetLocalRotation(Inverse(wheel) * FromToRotation(kRight, wheel * kRight));
}

}  // namespace carbox
