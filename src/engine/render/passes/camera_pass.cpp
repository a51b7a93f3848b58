#include "engine/render/passes/camera_pass.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/ext/matrix_clip_space.hpp>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/core/time.h"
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
    // Measured to an anchor, it can be found out of range before its bounds are worked out: the hidden detail of many
    // distant cars is not.
    if (const GameObject* anchor = renderer->distanceAnchor.Get()) {
      const float distance = Distance(view.eye, anchor->Position());
      if (distance < renderer->minDistance || distance >= renderer->maxDistance) continue;
    }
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

/// Whether two places differ by less than a part can be seen to move: a tenth of a millimetre, and as little as that
/// in turn. A car at rest on its springs moves by less from frame to frame.
bool NearlyTheSame(const Mat4& a, const Mat4& b) {
  constexpr float kTurn = 1e-5f, kShift = 1e-4f;  // of the axes, and m
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row)
      if (!(std::abs(a[column][row] - b[column][row]) <= (column < 3 ? kTurn : kShift))) return false;
  }
  return true;
}

/// What a joined mesh was made from: the parts, their meshes as they were, and where they stood.
struct JoinedPart {
  const Mesh* mesh;
  uint32_t version;
  Mesh::Part part;
  Mat4 toWorld;

  /// The same part of the same mesh, standing where it stood.
  bool Matches(const JoinedPart& other) const {
    return mesh == other.mesh && version == other.version && part.firstIndex == other.part.firstIndex &&
           part.indexCount == other.part.indexCount && NearlyTheSame(toWorld, other.toWorld);
  }
  /// Any fixed order will do, so that the same parts compare equal whatever their distances.
  bool operator<(const JoinedPart& other) const {
    if (mesh != other.mesh) return std::less<>()(mesh, other.mesh);
    if (part.firstIndex != other.part.firstIndex) return part.firstIndex < other.part.firstIndex;
    // The bytes give a total order even where the floats have none (NaN), which sorting needs.
    return std::memcmp(&toWorld, &other.toWorld, sizeof toWorld) < 0;  // NOLINT(bugprone-suspicious-memory-comparison)
  }
};

/// Joined meshes kept between frames, by who draws them and what they share. Scenery that stands still keeps the
/// same parts for many frames, so its mesh is neither joined nor uploaded again until the view takes in a part more
/// or one less.
struct JoinedMeshes {
  struct Key {
    const Camera* camera;
    int purpose, queue, sortingOrder;
    const Material* material;
    bool shadowed;
    int run = 0;  ///< which run of blended parts, counted through the frame; 0 for opaque ones
    // The check takes the 0 that the compiler's own comparison is written with for a null pointer.
    auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr)
  };
  struct Entry {
    std::vector<JoinedPart> parts;  ///< sorted
    std::unique_ptr<Mesh> mesh = std::make_unique<Mesh>();
    uint64_t lastFrame = 0;
  };

  /// Frames for which an unused mesh is kept, for a camera that looks away for a moment.
  static constexpr uint64_t kKeptFrames = 120;

  /// Where a part that could be joined stood when it was last drawn, by who drew it, its renderer and its place in
  /// its mesh.
  struct Place {
    Mat4 toWorld;
    uint64_t frame;
  };
  using PlaceKey = std::tuple<const Camera*, int, ObjectId, int>;

  std::map<Key, Entry> entries;
  std::map<PlaceKey, Place> places;
  uint64_t lastSweep = 0;
};

/// A software rasteriser pays far more for a draw than for moving the vertices of a small mesh into place, so small
/// parts that share a material and light and stand still are joined into one mesh in world space, drawn where the
/// nearest of them stood. Depth testing keeps the picture of opaque ones the same, and blended ones are joined only in
/// their order. The meshes stay with `JoinedMeshes`, which keeps each of this frame's until `kKeptFrames` have passed.
class MergedParts {
 public:
  MergedParts(std::vector<DrawItem>& items, const MeshPass& pass, const Camera& camera, Purpose purpose) {
    struct Group {
      size_t at;
      bool shadowed;
      std::vector<const DrawItem*> members;
    };
    std::vector<DrawItem> kept;
    kept.reserve(items.size());
    JoinedMeshes& joined = Shared<JoinedMeshes>();
    const uint64_t frame = Time::Frame();
    std::map<JoinedMeshes::Key, Group> groups;
    std::optional<JoinedMeshes::Key> lastBlended;  ///< the group of the item before, when it was a blended one
    int blendedRuns = 0;
    for (const DrawItem& item : items) {
      const Material& material = *item.material;
      const bool ordered = material.queue >= Material::kTransparentQueue || material.state.blend != BlendMode::Opaque;
      if (item.part.indexCount > 3 * kMostTriangles || item.shape.mesh->Data().positions.empty() ||
          !pass.CanMerge(item) || (!ordered && Moved(joined, {&camera, static_cast<int>(purpose), item}, frame))) {
        kept.push_back(item);
        lastBlended.reset();
        continue;
      }
      const bool shadowed = pass.IsShadowed(item);
      JoinedMeshes::Key key{&camera, static_cast<int>(purpose), material.queue, item.renderer->sortingOrder, &material,
                            shadowed};
      // Blended parts cover one another in the order in which they are drawn, so only those that follow one another
      // in it are joined, in that order: the contact shadows of a street of cars, say.
      if (ordered) {
        key.run = blendedRuns;
        if (key != lastBlended) key.run = ++blendedRuns;
        lastBlended = key;
      } else {
        lastBlended.reset();
      }
      const auto [group, fresh] = groups.try_emplace(key, Group{kept.size(), shadowed, {}});
      if (fresh) kept.push_back(item);
      group->second.members.push_back(&item);
    }

    for (const auto& [key, group] : groups) {
      if (group.members.size() < 2) continue;
      std::vector<JoinedPart> parts;
      parts.reserve(group.members.size());
      for (const DrawItem* member : group.members)
        parts.push_back({member->shape.mesh, member->shape.mesh->Version(), member->part, member->shape.toWorld});
      std::sort(parts.begin(), parts.end());

      JoinedMeshes::Entry& entry = joined.entries[key];
      entry.lastFrame = frame;
      Mesh& mesh = *entry.mesh;
      Bounds bounds;
      for (const DrawItem* member : group.members) bounds.Include(member->bounds);
      const auto matches = [](const JoinedPart& now, const JoinedPart& then) { return now.Matches(then); };
      if (!std::ranges::equal(parts, entry.parts, matches)) {
        MeshData& data = mesh.Edit();
        for (auto* attribute : {&data.positions, &data.normals}) attribute->clear();
        data.uvs.clear();
        data.colors.clear();
        data.indices.clear();
        // Nearest first, as they were sorted, so that depth testing spares the pixels behind.
        for (const DrawItem* member : group.members)
          AppendTriangles(data, member->shape.mesh->Data(), member->part, member->shape.toWorld);
        entry.parts = std::move(parts);
      }
      DrawItem& first = kept[group.at];
      first = {first.renderer, {&mesh, Mat4(1)}, {0, static_cast<int>(mesh.Data().indices.size())},
               first.material, bounds,           first.distance,
               true,           group.shadowed};
    }
    items = std::move(kept);

    // A camera that is gone, or a material that is no longer drawn, leaves its meshes behind.
    if (frame >= joined.lastSweep + JoinedMeshes::kKeptFrames) {
      joined.lastSweep = frame;
      std::erase_if(joined.entries,
                    [&](const auto& entry) { return entry.second.lastFrame + JoinedMeshes::kKeptFrames < frame; });
      std::erase_if(joined.places,
                    [&](const auto& place) { return place.second.frame + JoinedMeshes::kKeptFrames < frame; });
    }
  }

 private:
  static constexpr int kMostTriangles = 1024;

  struct Drawer {
    const Camera* camera;
    int purpose;
    const DrawItem& item;
  };
  /// Whether the item stands elsewhere than in the frame before. A part that moves, such as a car's as it drives,
  /// would have its whole group joined and uploaded again in every frame, which costs more than a draw of its own.
  static bool Moved(JoinedMeshes& joined, const Drawer& drawer, uint64_t frame) {
    const DrawItem& item = drawer.item;
    const auto [place, fresh] = joined.places.try_emplace(
        {drawer.camera, drawer.purpose, item.renderer->Id(), item.part.firstIndex}, item.shape.toWorld, frame);
    const bool moved =
        !fresh && place->second.frame + 1 == frame && !NearlyTheSame(place->second.toWorld, item.shape.toWorld);
    place->second = {item.shape.toWorld, frame};
    return moved;
  }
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
    const MergedParts merged(casters, pass, camera, Purpose::Shadows);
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
  const MergedParts merged(items, pass, camera, Purpose::Picture);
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

void RehearseDraws(std::span<const Material* const> materials, const Atmosphere& atmosphere, bool shadows,
                   int samples) {
  if (materials.empty()) return;
  const Frame frame(atmosphere);
  const MeshPass pass(frame, shadows ? &Shared<ShadowMap>().texture : nullptr);
  RenderTexture target({.width = 4, .height = 4, .sampling = {TextureWrap::Clamp, false, false}, .samples = samples});
  const gpu::TargetScope scope(&target);
  RehearseSky(atmosphere);
  for (const Material* material : materials) {
    pass.Rehearse(*material, false);
    if (shadows) pass.Rehearse(*material, true);
  }
}

}  // namespace carbox
