#include "engine/render/effects/contact_shadow.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace carbox {
namespace {

constexpr float kLift = 0.02f;      ///< m above the ground
constexpr float kFadeHeight = 3;    ///< m; from here up there is no shadow
constexpr float kPenumbra = 0.45f;  ///< how far the patch reaches past the footprint, as a share of its narrow side

const TexturePtr& Patch() {
  const auto shade = [](Vec2 uv) {
    const Vec2 beyondCore = glm::max(glm::abs(uv * 2.f - 1.f) - Vec2(0.4f, 0.62f), 0.f) / Vec2(0.6f, 0.38f);
    return kWhite.WithAlpha(SmoothStep(1 - Length(beyondCore)));
  };
  static const TexturePtr patch = Texture::Create(Bitmap::Generate(64, 64, shade), Sampling::Sprite());
  return patch;
}

/// One for all patches, which carry their shade in their corners, so that those next to one another in the order of
/// drawing are drawn as one.
const MaterialPtr& PatchMaterial() {
  static const MaterialPtr material = [] {
    MaterialPtr made = Material::Transparent(kWhite, Patch());
    made->state.depthBias = 2;
    return made;
  }();
  return material;
}

}  // namespace

ContactShadow::ContactShadow(Vec2 size, float darkness) : size(size), darkness(darkness) {
  SetMaterial(PatchMaterial());
  sortingOrder = -1;
  castShadows = false;
  maxDistance = 120;
}

Plane ContactShadow::Ground() const { return ground.value_or(Plane::Through(Object().Position(), Object().Up())); }

Bounds ContactShadow::WorldBounds() {
  return Bounds::Around(Object().Position(), Vec3(1.5f * Length(size) + kFadeHeight));
}

Renderer::Shape ContactShadow::Prepare(const View&, float) {
  const Plane plane = Ground();
  const float height = plane.DistanceTo(Object().Position());
  const float alpha = darkness * (1 - Clamp01(height / kFadeHeight));
  if (alpha <= 0) return {};
  const Color shade(0.01f, 0.015f, 0.03f, alpha);
  // The corners hold their colour in bytes, so a change too small to show leaves the mesh as it is.
  if (!patch || std::lround(255 * patch->Data().colors.front().a) != std::lround(255 * alpha)) {
    MeshData quad = Mesh::Quad()->Data();
    std::ranges::fill(quad.colors, shade);
    if (patch)
      patch->Edit() = std::move(quad);
    else
      patch = Mesh::Create(std::move(quad));
  }
  const Vec2 span = size + kPenumbra * std::min(size.x, size.y);
  const Vec3 position = Object().Position() + plane.normal * (kLift - height);
  return {patch.get(), Trs(position, LookRotation(-plane.normal, Object().Forward()), {span, 1})};
}

}  // namespace carbox
