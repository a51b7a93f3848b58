#include "content/showroom/floor_reflection.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "foundation/utility/layer_enum.h"
#include "vehicle/assembly/base_car.h"
#include "vehicle/drivers/driver_controller.h"

namespace carbox::content {
namespace {

const Mat4 kUpsideDown = Trs(kZero, kIdentity, {1, -1, 1});

/// Follows its source in pose, mesh and materials.
class MirrorImage : public Renderer {
 public:
  explicit MirrorImage(MeshRenderer& original) : source(&original) {
    castShadows = receiveShadows = false;
    patternMatrix = original.patternMatrix;
  }

  void LateUpdate() override {
    if (source && source->SharedMaterials() != SharedMaterials()) SetMaterials(source->SharedMaterials());
  }

  Bounds WorldBounds() override { return IsShown() ? source->WorldBounds().Transformed(kUpsideDown) : Bounds(); }

  Shape Prepare(const View& view, float) override {
    // m: a faint image, read at a quarter of the screen's size, can do with a car's coarsest level: its few
    // centimetres of error are lost in the texels of so small a picture
    constexpr float coarser = 40;
    if (!IsShown()) return {};
    // A renderer keeps one blended mesh, so both must ask it for the same level.
    const float distance = source->DistanceFrom(view.eye, source->WorldBounds());
    const Shape shape = source->Prepare(view, distance + (source->SharedMesh()->blendShapes.empty() ? coarser : 0));
    return {shape.mesh, kUpsideDown * shape.toWorld};
  }

 private:
  bool IsShown() const { return source && source->IsActiveAndEnabled(); }

  Ref<MeshRenderer> source;
};

}  // namespace

void FloorReflection::SetSubject(GameObject& car) {
  subject = &car;
  if (images) Destroy(*images);
  images = &Object().AddChild("Images");
  images->SetLayer(LayerEnum::Mirrored);
  for (MeshRenderer* renderer : car.GetAllInChildren<MeshRenderer>()) {
    // Those sitting inside do not show in the floor.
    if (renderer->Object().GetInParent<DriverController>()) continue;
    const MaterialPtr material = renderer->SharedMaterial();
    const bool outside = renderer->maxDistance == kInfinity;
    if (outside && material && material->queue <= Material::kOpaqueQueue) images->Add<MirrorImage>(*renderer);
  }
}

void FloorReflection::LateUpdate() {
  if (!subject)
    if (const BaseCar* car = GameObject::FindFirst<BaseCar>()) SetSubject(car->Object());
  FollowMainCamera();
}

void FloorReflection::FollowMainCamera() {
  Camera* now = Camera::Main();
  if (!now || !floor) return;
  if (now != main.Get()) {
    if (mirror) Destroy(mirror->Object());
    main = now;
    now->cullingMask &= ~LayerBit(LayerEnum::Mirrored);
    GameObject& eye = now->Object().AddChild("MirrorCamera");
    mirror = &eye.Add<Camera>();
    mirror->cullingMask = LayerBit(LayerEnum::Mirrored);
    mirror->clear = CameraClear::Color;
    mirror->depth = now->depth - 1;
  }
  mirror->backgroundColor = now->backgroundColor;
  // The image must line up with the picture, so the mirror widens its view on a narrow screen just as the main one
  // does.
  mirror->fieldOfView = now->fieldOfView;
  mirror->narrowestAspect = now->narrowestAspect;
  mirror->nearClip = now->nearClip;
  mirror->farClip = now->farClip;
  mirror->fixedAspect = now->Aspect();
  const glm::ivec2 size = glm::max(glm::ivec2(Screen::Size() / 2.f), 1);
  const auto& texture = mirror->targetTexture;
  if (!texture || texture->Width() != size.x || texture->Height() != size.y) {
    mirror->targetTexture =
        RenderTexture::Create({.width = size.x, .height = size.y, .sampling = {TextureWrap::Clamp, true, false}});
    floor->SetTexture("_MirrorTex", std::make_shared<HalvedTexture>(mirror->targetTexture));
  }
}

}  // namespace carbox::content
