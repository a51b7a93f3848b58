#include "engine/render/effects/lens_flare.h"

#include "engine/render/texture.h"

namespace carbox {

LensFlare::LensFlare(const Color& color, float size) : color(color), size(size) {
  SetMaterial(Material::Additive(color, Texture::SoftDot()));
  castShadows = false;
}

Renderer::Shape LensFlare::Prepare(const View& view, float) {
  const Vec3 toEye = Normalized(view.eye - Object().Position());
  const float alpha = color.a * brightness * (directional ? SmoothStep(1.5f * Dot(toEye, Object().Forward())) : 1);
  if (alpha < 0.01f) return {};
  SharedMaterial()->SetMainColor(color.WithAlpha(alpha));
  // Drawn a little nearer, so that the lamp's own housing does not cut it off.
  return {Mesh::Quad().get(), Trs(Object().Position() + toEye * (size * 0.3f), view.rotation, Vec3(size))};
}

}  // namespace carbox
