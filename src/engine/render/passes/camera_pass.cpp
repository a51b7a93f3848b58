#include "engine/render/passes/camera_pass.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <tuple>

#include "engine/core/world.h"
#include "engine/render/gpu/gpu.h"
#include "engine/render/passes/mesh_pass.h"
#include "engine/render/passes/sky_pass.h"
#include "engine/render/render_list.h"
#include "engine/render/texture.h"

namespace carbox {
namespace {

constexpr int kShadowMapSize = 1024;
/// How far towards the sun things still cast a shadow into view, in metres.
constexpr float kCasterReach = 150;

enum class Purpose { Picture, Shadows };

/// The parts that `camera` draws within `frustum`, in drawing order. With a replacement, only the opaque ones.
std::vector<DrawItem> Gather(const Camera& camera, const View& view, const Frustum& frustum, Purpose purpose,
                             const Material* replacement) {
  std::vector<DrawItem> items;
  const GameObject* subject = camera.onlyUnder.Get();
  for (Renderer* renderer : Shared<RenderList>().renderers) {
    if (!(camera.cullingMask & LayerBit(renderer->Object().Layer()))) continue;
    if (purpose == Purpose::Shadows && !renderer->castShadows) continue;
    if (subject && !renderer->Object().IsUnder(*subject)) continue;
    const Bounds bounds = renderer->WorldBounds();
    if (!frustum.Intersects(bounds)) continue;
    const float distance = renderer->DistanceFrom(view.eye, bounds);
    if (distance < renderer->minDistance || distance >= renderer->maxDistance) continue;

    const Renderer::Shape shape = renderer->Prepare(view, distance);
    for (int part = 0; shape.mesh && part < shape.mesh->PartCount(); ++part) {
      const Material* material = renderer->SharedMaterial(part).get();
      if (!material || (replacement && material->state.blend != BlendMode::Opaque)) continue;
      const bool transparent = material->queue >= Material::kTransparentQueue;
      items.push_back({renderer, shape, shape.mesh->GetPart(part), replacement ? replacement : material, bounds,
                       transparent ? -Distance(view.eye, bounds.Center()) : distance});
    }
  }
  std::ranges::sort(items, {}, [](const DrawItem& item) {
    return std::tuple(item.material->queue, item.renderer->sortingOrder, item.distance, item.renderer->Id(),
                      item.part.firstIndex);
  });
  return items;
}

/// The sun's view of the ground ahead of a camera.
struct ShadowMap {
  ShadowMap() {
    material.state = {.blend = BlendMode::Opaque, .depthTest = true, .depthWrite = true, .depthBias = -1.5f};
  }

  /// Draws the map, and tells `frame` how to read it.
  void Draw(const Camera& camera, Frame& frame) {
    const float radius = frame.shadowSun->shadowDistance * 0.6f;
    const float texel = 2 * radius / kShadowMapSize;
    const Vec3 centre = frame.view.eye + frame.view.rotation * kForward * (radius * 0.62f);
    const Quat toSunSpace = Inverse(frame.shadowSun->Object().Rotation());
    // Moving by whole texels keeps the edges of shadows from crawling.
    const Vec3 seen = glm::round(toSunSpace * centre / texel) * texel;
    FrameUniforms sunsView = frame.uniforms;
    sunsView.viewProjection =
        glm::orthoLH_NO(-radius, radius, -radius, radius, -kCasterReach, 3 * radius) * Trs(-seen, toSunSpace);

    const auto casters = Gather(camera, frame.view, Frustum::Of(sunsView.viewProjection), Purpose::Shadows, &material);
    const gpu::TargetScope scope(&texture);
    gpu::Clear({}, true);
    sunsView.Upload();
    MeshPass(frame).Draw(casters);

    frame.uniforms.shadowMatrix = Trs(Vec3(0.5f), kIdentity, Vec3(0.5f)) * sunsView.viewProjection;
    frame.uniforms.fog.z = texel;
    reach = Bounds::Around(centre, Vec3(3 * radius));
  }

  RenderTexture texture{{kShadowMapSize, kShadowMapSize, RenderFormat::ShadowMap}};
  Material material{"depth"};
  Bounds reach;
};

}  // namespace

void DrawCamera(const Camera& camera, RenderTexture& target) {
  const Rect area = camera.PixelArea();
  if (area.IsEmpty()) return;
  Frame frame(camera);
  ShadowMap* shadows = frame.shadowSun ? &Shared<ShadowMap>() : nullptr;
  if (shadows) shadows->Draw(camera, frame);

  const auto items = Gather(camera, frame.view, frame.frustum, Purpose::Picture, camera.replacementMaterial.get());
  const auto firstTransparent = std::ranges::partition_point(
      items, [](const DrawItem& item) { return item.material->queue < Material::kTransparentQueue; });

  const glm::ivec2 corner(area.min), size(area.Size());
  const bool whole = size == glm::ivec2(target.Width(), target.Height());
  const gpu::TargetScope scope(&target,
                               whole ? std::nullopt : std::optional(PixelRect{corner.x, corner.y, size.x, size.y}));
  gpu::Clear(camera.clear == CameraClear::Color ? std::optional(camera.backgroundColor) : std::nullopt, true);
  frame.uniforms.Upload();
  const MeshPass pass = shadows ? MeshPass(frame, &shadows->texture, shadows->reach) : MeshPass(frame);
  pass.Draw({items.begin(), firstTransparent});
  if (camera.clear == CameraClear::Sky) DrawSky(frame, camera);
  pass.Draw({firstTransparent, items.end()});
}

}  // namespace carbox
