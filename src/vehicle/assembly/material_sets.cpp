/*
 * Replaces the materials of the renderer on a component's own object, reading the present set and
 * putting on another through two small helpers. The choice follows an open flag, the camera's mode
 * at each update, or an index into a list. An object without a renderer yields an empty set and
 * ignores changes.
 */
#include "vehicle/assembly/material_sets.h"

#include "engine/render/mesh_renderer.h"
#include "vehicle/camera/player_camera_controller.h"

namespace carbox {
namespace {

MaterialSet MaterialsOf(const GameObject& object) {
  const auto* renderer = object.Get<MeshRenderer>();
  return renderer ? renderer->SharedMaterials() : MaterialSet();
}

void Dress(GameObject& object, const MaterialSet& materials) {
  if (auto* renderer = object.Get<MeshRenderer>()) renderer->SetMaterials(materials);
}

}  // namespace

void ChangeMaterialObject::SetOpen(bool value) {
  isOpen = value;
  Reflash();
}

void ChangeMaterialObject::Reflash() { Dress(Object(), isOpen ? openMaterials : closeMaterials); }

// Both sets share the renderer's materials and do not copy them.
void ChangeMaterialObject::CopyMaterials() { closeMaterials = openMaterials = MaterialsOf(Object()); }

void CameraStageChangeMaterial::Update() {
  // Without a camera controller the object keeps the look it has.
  if (const auto* rig = PlayerCameraController::Instance()) rig->IsFirstPersonMode() ? ChangeFirst() : ChangeThird();
}

void CameraStageChangeMaterial::ChangeFirst() { Dress(Object(), firstMaterials); }

void CameraStageChangeMaterial::ChangeThird() { Dress(Object(), thirdMaterials); }

void CameraStageChangeMaterial::CopyMaterials() { thirdMaterials = firstMaterials = MaterialsOf(Object()); }

void ChangeMaterialTool::ChangeMaterial(int id) {
  MaterialSet materials = MaterialsOf(Object());
  // Both indices must be in range, or nothing changes. An object without a renderer has no
  // materials, so it stops here as well.
  if (id < 0 || id >= std::ssize(materialList) || changeMaterialID < 0 || changeMaterialID >= std::ssize(materials))
    return;
  materials[changeMaterialID] = materialList[id];
  Dress(Object(), materials);
}

}  // namespace carbox
