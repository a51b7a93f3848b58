/*
 * Turns a piece into drawable meshes with coarser levels of detail and hangs them under game
 * objects. Construction does the simplifying once and splits the piece into paint, trim and panes;
 * adding to an object only pairs those shared meshes with materials. Part order ties the two
 * stages together, as materials are matched to parts by index.
 */
#include "content/cars/piece_meshes.h"

#include "content/cars/car_materials.h"
#include "engine/geometry/mesh_ops.h"
#include "engine/render/mesh_renderer.h"

namespace carbox::content {
namespace {

struct Level {
  float distance;  ///< m from the camera
  float error;     ///< m that the shape may stray: about a pixel at that distance
};
// Nearest first. Entry i belongs to `meshes[i + 1]`, since `meshes[0]` is the full shape.
constexpr Level kCoarserLevels[] = {{14, 0.008f}, {40, 0.035f}};

MeshData Coarser(const MeshData& mesh, float error) {
  const Vec3 size = mesh.ComputeBounds().Size();
  // The error is passed as a share of the longest side: 0.008 m on a part 2 m long becomes 0.004.
  const MeshData coarser = Simplified(mesh, 0, error / std::max({size.x, size.y, size.z}));
  // Falls back to the full mesh, so a small part does not vanish at a distance.
  return coarser.indices.empty() ? mesh : coarser;
}

}  // namespace

DetailLevels::DetailLevels(const std::vector<MeshData>& parts) : meshes{Mesh::FromParts(parts)} {
  for (const Level& level : kCoarserLevels) {
    std::vector<MeshData> coarser;
    for (const MeshData& part : parts) coarser.push_back(Coarser(part, level.error));
    meshes.push_back(Mesh::FromParts(coarser));
  }
}

MeshRenderer& DetailLevels::AddTo(GameObject& object, std::vector<MaterialPtr> materials) const {
  auto& renderer = object.Add<MeshRenderer>(meshes[0], std::move(materials));
  for (size_t i = 1; i < meshes.size(); ++i) renderer.AddLod(kCoarserLevels[i - 1].distance, meshes[i]);
  return renderer;
}

PieceMeshes::PieceMeshes(const Piece& piece, Vec3 objectOrigin) : origin(objectOrigin) {
  std::vector<MeshData> trimParts;
  for (size_t i = 0; i < kSurfaceCount; ++i) {
    const auto surface = static_cast<Surface>(i);
    if (piece[surface].indices.empty() || IsLamp(surface)) continue;
    // Stored relative to the origin: with the origin at x = 1, a vertex at 1.2 is kept as 0.2.
    const MeshData mesh = Moved(piece[surface], -origin);
    if (surface == Surface::Paint) {
      paint = DetailLevels({mesh});
    } else {
      // Mesh and surface are pushed together, so `trimSurfaces[i]` names the material of part i.
      trimParts.push_back(mesh);
      trimSurfaces.push_back(surface);
    }
  }
  if (!trimParts.empty()) trim = DetailLevels(trimParts);
  for (const MeshData& pane : piece.panes) {
    const Vec3 center = pane.ComputeBounds().Center();
    // Each pane is centred on itself and its object carries the offset: a centre at x = 0.8 with
    // the origin at 0.5 puts the child at 0.3.
    panes.push_back({center - origin, DetailLevels({Moved(pane, -center)})});
  }
}

void PieceMeshes::AddTo(GameObject& object, const CarLook& look, CarPieces& handles) const {
  if (!paint.Meshes().empty()) {
    GameObject& painted = object.AddChild("Paint");
    // The vertices lost the origin in the constructor, so it is added back before going to pattern
    // space.
    paint.AddTo(painted, {look.paint}).patternMatrix = look.toPattern * Trs(origin);
    handles.paintable.push_back(&painted);
  }
  if (!trimSurfaces.empty()) AddTrim(object.AddChild("Trim"), look);
  for (const Pane& pane : panes) {
    GameObject& glass = object.AddChild("Glass", pane.center);
    pane.mesh.AddTo(glass, {MaterialFor(Surface::Glass, {})});
    handles.glass.push_back(&glass);
  }
}

// Needs a piece that has trim, because `trim.AddTo` reads the first mesh; `AddTo` checks this
// before calling.
void PieceMeshes::AddTrim(GameObject& object, const CarLook& look, float maxDistance) const {
  std::vector<MaterialPtr> materials;
  for (const Surface surface : trimSurfaces)
    materials.push_back(surface == Surface::Accent ? look.accent : MaterialFor(surface, {}));
  MeshRenderer& renderer = trim.AddTo(object, std::move(materials));
  renderer.maxDistance = maxDistance;
  renderer.castShadows = maxDistance == kInfinity;  // what is inside the car is in its shadow already
}

}  // namespace carbox::content
