/*
 * Sorts car geometry into one mesh per surface, with glass kept as separate panes, and moves,
 * mirrors or merges the result. Colour goes into the vertices when a mesh is added, so the later
 * operations handle bare meshes. They pass through one helper that treats surfaces and panes alike
 * and keeps their order, which the joining of two halves relies on.
 */
#include "content/cars/piece.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/geometry/mesh_ops.h"

namespace carbox::content {
namespace {

constexpr std::pair<std::string_view, Finish> kNamedFinishes[] = {
    {"paint", finish::kPaint},
    {"accent", finish::kAccent},
    {"shadow", finish::kShadow},
    {"black", finish::kBlack},
    {"plastic", finish::kPlastic},
    {"piano", finish::kPiano},
    {"carbon", finish::kCarbon},
    {"white", finish::kWhite},
    {"chrome", finish::kChrome},
    {"steel", finish::kSteel},
    {"gunmetal", finish::kGunmetal},
    {"red", finish::kRed},
    {"amber", finish::kAmber},
    {"darkRed", {Surface::Gloss, {0.26f, 0.02f, 0.03f, 1}}},
    {"lit", finish::kLit},
    {"mesh", {Surface::Grille}},
    {"head", {Surface::HeadLamp, {0.9f, 0.93f, 0.96f, 1}}},
    {"brake", {Surface::BrakeLamp, {0.72f, 0.03f, 0.04f, 1}}},
    {"reverse", {Surface::ReverseLamp, {0.55f, 0.55f, 0.58f, 1}}},
    {"indicator", {Surface::RightIndicator, {0.68f, 0.35f, 0.04f, 1}}},
};

/// Projects a texture along the axis that the mesh faces most.
void MapFlat(MeshData& mesh, float tilesPerMetre) {
  // Absolute values let opposite faces add up instead of cancelling. A sum of (4, 1, 2) counts as
  // sideways, since 4 > 2 * 1.5, and takes u from z; (2.5, 1, 2) does not, and takes u from x.
  Vec3 facing(0);
  for (const Vec3& normal : mesh.normals) facing += glm::abs(normal);
  const bool level = facing.y > std::max(facing.x, facing.z), sideways = !level && facing.x > facing.z * 1.5f;
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3 p = mesh.positions[i];
    // Writes by index without resizing, so `uvs` must already be as long as `positions`.
    mesh.uvs[i] = tilesPerMetre * Vec2(sideways ? p.z : p.x, level ? p.z : p.y);
  }
}

template <class Change>
Piece Changed(Piece piece, Change change) {
  for (MeshData& mesh : piece.meshes) mesh = change(std::move(mesh));
  for (MeshData& pane : piece.panes) pane = change(std::move(pane));
  return piece;
}

}  // namespace

Finish FinishNamed(std::string_view name) {
  for (const auto& [known, finish] : kNamedFinishes)
    if (known == name) return finish;
  throw std::invalid_argument("no finish is called \"" + std::string(name) + "\"");
}

void Piece::Add(Finish finish, MeshData mesh) {
  // Without this, an empty glass mesh would still become a pane.
  if (mesh.indices.empty()) return;
  constexpr float grilleTilesPerMetre = 14, crackTilesPerMetre = 1;
  if (finish.surface == Surface::Grille) MapFlat(mesh, grilleTilesPerMetre);
  if (finish.surface == Surface::Glass) MapFlat(mesh, crackTilesPerMetre);
  // Glass keeps its own vertex colours: `finish.color` is used only in the other branch.
  if (finish.surface == Surface::Glass)
    panes.push_back(std::move(mesh));
  else
    Append((*this)[finish.surface], Tinted(std::move(mesh), finish.color));
}

void Piece::Add(const Piece& other) {
  for (size_t i = 0; i < kSurfaceCount; ++i) Append(meshes[i], other.meshes[i]);
  panes.insert(panes.end(), other.panes.begin(), other.panes.end());
}

MeshData Piece::Merged() const {
  MeshData merged;
  for (const MeshData& mesh : meshes) Append(merged, mesh);
  for (const MeshData& pane : panes) Append(merged, pane);
  return merged;
}

Piece Moved(Piece piece, Vec3 offset) {
  return Changed(std::move(piece), [&](MeshData mesh) { return carbox::Moved(std::move(mesh), offset); });
}

Piece Rotated(Piece piece, Vec3 eulerAngles) {
  return Changed(std::move(piece), [&](MeshData mesh) { return carbox::Rotated(std::move(mesh), eulerAngles); });
}

Piece Mirrored(const Piece& right) {
  Piece left = Changed(right, [](MeshData mesh) { return MirroredX(std::move(mesh)); });
  // Flips u within the atlas: a vertex at 0.2 goes to 0.8.
  for (Vec2& uv : left[Surface::Paint].uvs) uv.x = 1 - uv.x;
  // Mirroring leaves the lens in the slot it came from, so a right indicator must change slots to
  // blink with the left side.
  std::swap(left[Surface::LeftIndicator], left[Surface::RightIndicator]);
  return left;
}

Piece BothHalves(const Piece& right) {
  Piece whole = Mirrored(right);
  for (size_t i = 0; i < kSurfaceCount; ++i) Append(whole.meshes[i], right.meshes[i]);
  // Welds only after both halves are in the one mesh, so that the paint can join along the middle.
  whole[Surface::Paint] = Welded(whole[Surface::Paint]);
  for (size_t i = 0; i < right.panes.size(); ++i) {
    // A pane from x = 0 to 0.6 is joined to its twin from -0.6 to 0; one that starts at 0.3 stays
    // a second pane. `panes[i]` is still the twin of `right.panes[i]`, because new panes go on the
    // end.
    if (right.panes[i].ComputeBounds().min.x < 1e-3f)
      Append(whole.panes[i], right.panes[i]);
    else
      whole.panes.push_back(right.panes[i]);
  }
  return whole;
}

}  // namespace carbox::content
