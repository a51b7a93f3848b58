/*
 * Two components for trying things by hand. One casts a ray ahead of its object and queues a decal
 * on what it hits; the other makes two render textures at the start and assigns them to the
 * materials of the meshes below it in every update.
 */
#include "painting/projector/painter_trials.h"

#include "engine/physics/physics.h"
#include "painting/decals/decal_manager.h"
#include "painting/decals/paintable_texture.h"
#include "painting/projector/paint_controller.h"

namespace carbox {

void DemoPainter::Paint() {
  PaintController* painter = PaintController::Instance();
  const auto hit = Physics::Raycast(Object().Position(), Object().Forward());
  if (!painter || !hit) return;
  // These settings stay on the painter, so later requests from elsewhere use them too until
  // something changes them.
  painter->newWidth = painter->newHeight = 2048;
  painter->Edit_As_SharedMaterial = true;
  painter->Decal_Size = DecalSize;
  // The ray just picks the object; the decal is projected from this object's own pose, not from
  // the point that was hit.
  painter->Create(hit->Object(), Object().Position(), Object().Rotation(), kOne, Decal);
}

void TestRT::Awake() {
  for (PaintableTexture* target : Object().GetAllInChildren<PaintableTexture>()) targets.push_back(target);
}

void TestRT::Start() {
  const auto copyOf = [this](const TexturePtr& source) {
    RenderTextureDescriptor descriptor = tempRT;
    descriptor.sampling.wrap = TextureWrap::Repeat;
    auto copy = RenderTexture::Create(descriptor);
    if (source) copy->CopyFrom(*source);
    return copy;
  };
  defaultRT = copyOf(defaultTexture);
  paintRT = copyOf(paintTexture);
}

void TestRT::Update() {
  for (const auto& target : targets) {
    // Targets are gathered once in Awake, so one may have gone since.
    if (!target || !target->meshRenderer) continue;
    if (const MaterialPtr paint = target->meshRenderer->SharedMaterial(target->targetMaterialIdx)) {
      paint->SetTexture(kDecalTextureProperty, defaultRT).SetTexture(kDecalTextureProperty, paintRT);
    }
  }
}

}  // namespace carbox
