/*
 * Dents render meshes and mesh colliders in two steps: Dent moves vertices in a private copy, and
 * Finalize hands the result to the renderer or collider, so several blows can share one update.
 * LocalImpact brings a blow into the object's space for both classes. The intact meshes are kept
 * unchanged, as the base for paint, normals and Repair.
 */
#include "vehicle/damage/dents.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace carbox {
namespace {

constexpr float kNoiseScale = 100;
/// Paint is at its dullest where it has been pushed this far, in metres.
constexpr float kScuffDepth = 0.2f, kDullest = 0.55f;

/// An impact in the space of one object.
struct LocalImpact {
  LocalImpact(const Impact& blow, const GameObject& object)
      : impact(blow),
        point(object.InverseTransformPoint(blow.point)),
        push(object.InverseTransformDirection(blow.Push())),
        range(blow.Range()) {}

  // The nearest point of the bounds decides, which spares the walk over all vertices when a blow
  // is too far off.
  bool Moves(const Bounds& bounds) const {
    return push != kZero && impact.Force() > 0 && Distance(bounds.ClosestPoint(point), point) < range;
  }
  /// 0 beyond the range.
  float ShareAt(Vec3 vertex) const {
    // Range is where the falloff has sunk to kLeastFalloff. With the default reach, a magnitude of
    // 16 gives a reach of 2.83 and a range of about 1.44. Close to the point, Weight caps the
    // falloff, which would otherwise grow without limit.
    const float distance = Distance(vertex, point);
    return distance < range ? impact.Share(distance) : 0;
  }

  const Impact& impact;
  Vec3 point, push;
  float range;
};

std::vector<Vec3> Facings(const MeshData& mesh) {
  std::vector<Vec3> facings(mesh.positions.size());
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    // The cross product is left at its full length, so larger triangles count for more in the sum
    // at a shared corner.
    const Vec3 area = Cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    for (const uint32_t corner : {a, b, c}) facings[corner] += area;
  }
  for (Vec3& facing : facings) facing = Normalized(facing);
  return facings;
}

}  // namespace

DentedMesh::DentedMesh(MeshRenderer& meshRenderer) : renderer(meshRenderer) {
  // Level 0 is the full mesh, so the renderer's LOD i is level i + 1. Finalize and Repair rely on
  // that offset.
  levels.push_back({meshRenderer.SharedMesh()});
  for (size_t i = 0; i < meshRenderer.LodCount(); ++i) levels.push_back({meshRenderer.LodMesh(i)});
}

float DentedMesh::Dent(const Impact& impact, const DentStyle& style) {
  const GameObject& object = renderer->Object();
  const LocalImpact local(impact, object);
  if (!local.Moves(renderer->SharedMesh()->LocalBounds())) return 0;

  // The blow's direction is taken into the same frame as the vertex, or a dent's depth would depend on the compass.
  const Vec3 direction =
      (style.seamKeeper ? *style.seamKeeper : object).InverseTransformDirection(Normalized(impact.velocity));
  float moved = 0;
  for (Level& level : levels) {
    if (!level.intact) continue;
    // Later blows add to this copy, so dents pile up until Repair clears it.
    if (level.verts.empty()) level.verts = level.intact->Data().positions;
    const bool full = &level == &levels.front();
    for (Vec3& vertex : level.verts) {
      const float share = local.ShareAt(vertex);
      if (share == 0) continue;
      // With a seam keeper, vertices of different meshes that meet at one spot get the same place,
      // and so the same noise.
      const Vec3 place =
          style.seamKeeper ? style.seamKeeper->InverseTransformPoint(object.TransformPoint(vertex)) : vertex;
      const float noise = style.noisy ? 1 + PerlinNoise(place.x * kNoiseScale, place.y * kNoiseScale) : 1;
      // The crumple takes off the part of the blow's direction that lies along the line from the
      // frame's origin to the vertex. A vertex at right angles to the blow loses nothing and takes
      // the full push, while one straight in its line loses up to the whole unit direction times
      // the noise.
      const Vec3 displacement = (local.push - (style.seamless ? kZero : Project(direction, place) * noise)) * share;
      vertex += displacement;
      // Coarser levels are left out, or the result would grow with the number of levels.
      if (full) moved += Length(displacement);
    }
  }
  damaged |= moved > 0;
  return moved;
}

// The modelled normals are bent by as much as the triangles have turned. Replacing them would put creases along every
// UV seam of the car, dented or not.
void DentedMesh::Finalize(bool calculateNormals) {
  if (!std::exchange(damaged, false) || !renderer) return;
  for (size_t index = 0; index < levels.size(); ++index) {
    Level& level = levels[index];
    if (!level.intact || level.verts.empty()) continue;
    const MeshData& before = level.intact->Data();
    // The renderer's own mesh is edited, because the shared one belongs to other cars as well.
    MeshData& after = (index == 0 ? renderer->OwnMesh() : renderer->OwnLod(index - 1))->Edit();
    after.positions = level.verts;
    after.colors.resize(level.verts.size());
    // Shade is worked out from the intact colour and the total shift, so repeated calls do not
    // darken the paint twice. A shift of 0.1 m gives a factor of 0.775.
    for (size_t i = 0; i < level.verts.size(); ++i)
      after.colors[i] = (before.colors.empty() ? kWhite : before.colors[i]) *
                        Lerp(1, kDullest, Distance(level.verts[i], before.positions[i]) / kScuffDepth);

    if (!calculateNormals || before.normals.empty()) continue;
    // The intact mesh does not change, so its facings are computed once and survive a repair.
    if (level.intactFacings.empty()) level.intactFacings = Facings(before);
    const std::vector<Vec3> facings = Facings(after);
    for (size_t i = 0; i < level.verts.size(); ++i)
      after.normals[i] = Normalized(before.normals[i] + facings[i] - level.intactFacings[i]);
  }
}

void DentedMesh::Repair() {
  damaged = false;
  for (Level& level : levels) level.verts.clear();
  if (!renderer) return;
  renderer->SetMesh(levels.front().intact);
  // The second test guards against a renderer that has fewer levels now than when this was built.
  for (size_t i = 1; i < levels.size() && i - 1 < renderer->LodCount(); ++i)
    renderer->SetLodMesh(i - 1, levels[i].intact);
}

DentedCollider::DentedCollider(MeshCollider& meshCollider)
    : collider(meshCollider), intact(meshCollider.SharedMesh()) {}

void DentedCollider::Dent(const Impact& impact) {
  const LocalImpact local(impact, collider->Object());
  if (!local.Moves((dented ? *dented : *intact).ComputeBounds())) return;
  // The copy is made at the first blow that reaches the collider; until then the intact data is
  // enough.
  if (!dented) dented = std::make_shared<MeshData>(*intact);
  for (Vec3& vertex : dented->positions) vertex += local.push * local.ShareAt(vertex);
  damaged = true;
}

void DentedCollider::Finalize() {
  if (std::exchange(damaged, false) && collider) collider->SetSharedMesh(dented);
}

void DentedCollider::Repair() {
  damaged = false;
  // A collider that was never dented is left alone, which saves setting its mesh again.
  if (std::exchange(dented, nullptr) && collider) collider->SetSharedMesh(intact);
}

}  // namespace carbox
