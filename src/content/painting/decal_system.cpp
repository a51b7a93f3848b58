/*
 * Builds the painting system's child objects and wires them together: the painter gets its
 * texture, shader property and mirror, and the decal manager its camera target.
 */
#include "content/painting/decal_system.h"

#include "painting/decals/decal_manager.h"
#include "painting/projector/clone_mirror.h"
#include "painting/projector/paint_controller.h"

namespace carbox::content {

void AddDecalSystem(GameObject& paintingSystem) {
  constexpr int kTextureSize = 2048;
  constexpr Vec3 kMiddleOfCar{0, 0.65f, 0};

  auto& painter = paintingSystem.AddChild("PaintController").Add<PaintController>();
  painter.isSharedDecal = true;
  painter.Shader_Property_Name = kDecalTextureProperty;
  painter.defaultTexture = std::make_shared<BlankTexture>(kTextureSize, kTextureSize);
  painter.cloneMirror = paintingSystem.AddChild("CloneMirror", kZero, Euler(0, 90, 0)).Add<CloneMirror>();

  // An assignment evaluates its right side first, so CameraTarget is added before DecalManager.
  paintingSystem.AddChild("DecalManager").Add<DecalManager>().cameraTarget =
      paintingSystem.AddChild("CameraTarget", kMiddleOfCar);
}

}  // namespace carbox::content
