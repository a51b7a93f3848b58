#include "engine/render/passes/camera_pass.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <map>
#include <memory>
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

/// Meshes for joined parts, kept between frames for their buffers.
struct SpareMeshes {
  std::vector<std::unique_ptr<Mesh>> meshes;
};

/// A software rasteriser pays far more for a draw than for moving the vertices of a small mesh into place, so small
/// opaque parts that share a material and light are joined into one mesh in world space, drawn where the nearest of
/// them stood. Depth testing keeps the picture the same. The meshes are lent until the items have been drawn.
class MergedParts {
 public:
  MergedParts(std::vector<DrawItem>& items, const MeshPass& pass) {
    struct Group {
      size_t at;
      bool shadowed;
      std::vector<const DrawItem*> members;
    };
    std::vector<DrawItem> kept;
    kept.reserve(items.size());
    std::map<std::tuple<int, int, const Material*, bool>, Group> groups;
    for (const DrawItem& item : items) {
      const Material& material = *item.material;
      if (material.queue >= Material::kTransparentQueue || item.part.indexCount > 3 * kMostTriangles ||
          item.shape.mesh->Data().positions.empty() || !pass.CanMerge(item)) {
        kept.push_back(item);
        continue;
      }
      const bool shadowed = pass.IsShadowed(item);
      const auto [group, fresh] = groups.try_emplace({material.queue, item.renderer->sortingOrder, &material, shadowed},
                                                     Group{kept.size(), shadowed, {}});
      if (fresh) kept.push_back(item);
      group->second.members.push_back(&item);
    }

    std::vector<std::unique_ptr<Mesh>>& spare = Shared<SpareMeshes>().meshes;
    for (const auto& [key, group] : groups) {
      if (group.members.size() < 2) continue;
      if (spare.empty()) spare.push_back(std::make_unique<Mesh>());
      Mesh& mesh = *meshes.emplace_back(std::move(spare.back()));
      spare.pop_back();
      MeshData& data = mesh.Edit();
      for (auto* attribute : {&data.positions, &data.normals}) attribute->clear();
      data.uvs.clear();
      data.colors.clear();
      data.indices.clear();
      Bounds bounds;
      for (const DrawItem* member : group.members) {
        AppendTriangles(data, member->shape.mesh->Data(), member->part, member->shape.toWorld);
        bounds.Include(member->bounds);
      }
      DrawItem& first = kept[group.at];
      first = {first.renderer, {&mesh, Mat4(1)}, {0, static_cast<int>(data.indices.size())},
               first.material, bounds,           first.distance,
               true,           group.shadowed};
    }
    items = std::move(kept);
  }
  MergedParts(const MergedParts&) = delete;
  ~MergedParts() {
    for (auto& mesh : meshes) Shared<SpareMeshes>().meshes.push_back(std::move(mesh));
  }

 private:
  static constexpr int kMostTriangles = 1024;
  std::vector<std::unique_ptr<Mesh>> meshes;
};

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

    auto casters = Gather(camera, frame.view, Frustum::Of(sunsView.viewProjection), Purpose::Shadows, &material);
    const MeshPass pass(frame);
    const MergedParts merged(casters, pass);
    const gpu::TargetScope scope(&texture);
    gpu::Clear({}, true);
    sunsView.Upload();
    pass.Draw(casters);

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

  auto items = Gather(camera, frame.view, frame.frustum, Purpose::Picture, camera.replacementMaterial.get());
  const MeshPass pass = shadows ? MeshPass(frame, &shadows->texture, shadows->reach) : MeshPass(frame);
  const MergedParts merged(items, pass);
  const auto firstTransparent = std::ranges::partition_point(
      items, [](const DrawItem& item) { return item.material->queue < Material::kTransparentQueue; });

  const glm::ivec2 corner(area.min), size(area.Size());
  const bool whole = size == glm::ivec2(target.Width(), target.Height());
  const gpu::TargetScope scope(&target,
                               whole ? std::nullopt : std::optional(PixelRect{corner.x, corner.y, size.x, size.y}));
  gpu::Clear(camera.clear == CameraClear::Color ? std::optional(camera.backgroundColor) : std::nullopt, true);
  frame.uniforms.Upload();
  pass.Draw({items.begin(), firstTransparent});
  if (camera.clear == CameraClear::Sky) DrawSky(frame, camera);
  pass.Draw({firstTransparent, items.end()});
}

}  // namespace carbox
