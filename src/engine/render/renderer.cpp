/*
 * Gives a renderer private copies of its materials on demand, so that a change made to them does
 * not show on others that use the original. It also enters the renderer in the shared render list
 * when it is enabled and takes it out when it is disabled.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_list.h"

namespace carbox {

const std::vector<MaterialPtr>& Renderer::Materials() {
  for (size_t slot = 0; slot < materials.size(); ++slot) OwnMaterial(slot);
  return materials;
}

MaterialPtr Renderer::OwnMaterial(size_t slot) {
  if (!SharedMaterial(slot)) return nullptr;
  MaterialPtr& material = materials[slot];
  // Copies are held weakly, so one that has left its slot and is used nowhere else drops out here.
  // A material that is already an own copy is not cloned again, so repeated calls return the same
  // object.
  std::erase_if(ownCopies, [](const auto& copy) { return copy.expired(); });
  if (std::ranges::none_of(ownCopies, [&](const auto& copy) { return copy.lock() == material; })) {
    material = material->Clone();
    ownCopies.push_back(material);
  }
  return material;
}

void Renderer::SetMaterial(MaterialPtr material, size_t slot) {
  if (slot >= materials.size()) materials.resize(slot + 1);
  materials[slot] = std::move(material);
}

float Renderer::DistanceFrom(Vec3 eye, const Bounds& bounds) const {
  return Distance(eye, distanceAnchor ? distanceAnchor->Position() : bounds.ClosestPoint(eye));
}

void Renderer::OnEnable() { Shared<RenderList>().Add(*this); }
void Renderer::OnDisable() { Shared<RenderList>().Remove(*this); }

Bounds VisibleBounds(GameObject& root) {
  Bounds bounds;
  for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
    if (renderer->Enabled()) bounds.Include(renderer->WorldBounds());
  }
  return bounds;
}

}  // namespace carbox
