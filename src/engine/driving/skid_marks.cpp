/*
 * Draws tyre marks as a ring of four-cornered pieces in one mesh, where the newest piece replaces
 * the oldest once 700 are laid.
 */
#include "engine/driving/skid_marks.h"

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"

namespace carbox {
namespace {

constexpr size_t kMostPieces = 700;
constexpr float kLift = 0.025f;  // clear of the ground and the lines painted on it
constexpr Color kRubber = Color::Gray(0.03f);
constexpr float kDarkest = 0.6f;

}  // namespace

SkidMarks& SkidMarks::Instance() {
  Ref<SkidMarks>& known = Shared<Ref<SkidMarks>>();
  if (known) return *known;
  SkidMarks& made = GameObject::Create("Skid Marks").Add<SkidMarks>();
  known = made;
  return made;
}

void SkidMarks::Awake() {
  mesh = Mesh::Create({});
  const MaterialPtr material = Material::Transparent();
  material->queue = Material::kTransparentQueue - 10;  // under shadows and smoke
  Object().Add<MeshRenderer>(mesh, material).castShadows = false;
}

// Stores the edge direction in `to`; passing that tread as the next `from` makes the pieces join
// without a gap.
void SkidMarks::Add(const Tread& from, Tread& to) {
  to.across = Normalized(Cross(to.normal, to.point - from.point)) * (to.width / 2);
  MeshData& data = mesh->Edit();
  auto vertex = static_cast<uint32_t>(next * 4);
  // True only while the ring first fills. Later rounds overwrite the corners, and the triangles
  // stay valid because a piece keeps its four vertex numbers.
  if (vertex == data.positions.size()) {
    data.positions.resize(vertex + 4);
    data.colors.resize(vertex + 4);
    for (const uint32_t corner : {0, 2, 3, 0, 3, 1}) data.indices.push_back(vertex + corner);
  }
  for (const Tread* end : {&from, static_cast<const Tread*>(&to)}) {
    for (const float side : {-1.f, 1.f}) {
      // The first tread of a mark has no edge direction yet and borrows the one from `to`.
      data.positions[vertex] =
          end->point + end->normal * kLift + (end->across == kZero ? to.across : end->across) * side;
      data.colors[vertex++] = kRubber.WithAlpha(end->darkness * kDarkest);
    }
  }
  next = (next + 1) % kMostPieces;
}

}  // namespace carbox
