#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/cars/car_models.h"
#include "content/cars/piece.h"

namespace carbox {
class Mesh;
class MeshRenderer;
}  // namespace carbox

namespace carbox::content {

/// What all copies of one model are drawn with.
struct CarLook {
  std::shared_ptr<Material> paint, accent;
  Mat4 toPattern{1};  ///< from the car's space to the box in which wraps are laid out
};

/// A mesh with its coarser levels of detail.
class DetailLevels {
 public:
  DetailLevels() = default;
  /// One part for each of a renderer's materials.
  explicit DetailLevels(const std::vector<MeshData>& parts);

  const std::vector<std::shared_ptr<Mesh>>& Meshes() const { return meshes; }
  MeshRenderer& AddTo(GameObject& object, std::vector<std::shared_ptr<Material>> materials) const;

 private:
  std::vector<std::shared_ptr<Mesh>> meshes;
};

/// A piece made ready to draw, and shared by every copy of it. Its lamps are left to the caller.
class PieceMeshes {
 public:
  PieceMeshes() = default;
  /// `origin` is the point of the piece's space at which its object will stand.
  explicit PieceMeshes(const Piece& piece, Vec3 origin = kZero);

  /// Adds a child for the paint, one for all trim and one for each pane, and lists them in `handles`.
  void AddTo(GameObject& object, const CarLook& look, CarPieces& handles) const;
  /// Puts just the trim on the object itself, to be seen no further than `maxDistance`.
  void AddTrim(GameObject& object, const CarLook& look, float maxDistance = kInfinity) const;

 private:
  struct Pane {
    Vec3 center;
    DetailLevels mesh;
  };

  Vec3 origin{0};
  DetailLevels paint, trim;
  std::vector<Surface> trimSurfaces;
  std::vector<Pane> panes;
};

}  // namespace carbox::content
