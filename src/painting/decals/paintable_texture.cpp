/*
 * Lays one pattern space over all of a car's paintable meshes, and records the renderers that
 * refuse decals in a shared map, filled as their components start.
 */
#include "painting/decals/paintable_texture.h"

namespace carbox {

void PaintableTexture::FitWrap(GameObject& car) {
  std::vector<std::pair<MeshRenderer*, Mat4>> panels;
  Bounds body;
  for (PaintableTexture* surface : car.GetAllInChildren<PaintableTexture>()) {
    auto* renderer = surface->Object().Get<MeshRenderer>();
    if (!renderer || !renderer->SharedMesh()) continue;
    const Mat4 toCar = car.WorldToLocal() * surface->Object().LocalToWorld();
    body.Include(renderer->SharedMesh()->LocalBounds().Transformed(toCar));
    panels.emplace_back(renderer, toCar);
  }
  if (body.IsEmpty()) return;
  // Scales the body to run from -1 to 1 across and along, and from 0 to 1 upwards: a width of 4
  // gives a factor of 0.5. The lower limit avoids dividing by zero for a flat body.
  const Vec3 scale = Vec3(2, 1, 2) / glm::max(body.Size(), 0.01f);
  const Vec3 base(body.Center().x, body.min.y, body.Center().z);
  for (const auto& [renderer, toCar] : panels) renderer->patternMatrix = Trs(-base * scale, kIdentity, scale) * toCar;
}

std::unordered_map<ObjectId, Ref<IgnoreDecalPaint>>& IgnoreDecalPaint::IgnoreArray() {
  static std::unordered_map<ObjectId, Ref<IgnoreDecalPaint>> ignored;
  return ignored;
}

void IgnoreDecalPaint::Start() {
  if (const Renderer* renderer = Object().Get<Renderer>()) IgnoreArray()[renderer->Id()] = this;
}

}  // namespace carbox
