#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "engine/geometry/mesh_data.h"
#include "vehicle/damage/impact.h"

namespace carbox {

class Mesh;
class MeshCollider;
class MeshRenderer;

/// How dents in a body mesh are shaped.
struct DentStyle {
  bool seamless = false;  ///< moves vertices along the blow only, so that neighbouring meshes stay joined
  bool noisy = true;
  const GameObject* seamKeeper = nullptr;  ///< the frame in which the crumple is worked out; the mesh's own when none
};

/// A body mesh that dents, with its levels of detail. Until it does, it goes on sharing its meshes with every other car
/// of its kind.
class DentedMesh {
 public:
  explicit DentedMesh(MeshRenderer& meshRenderer);

  /// Gives the sum of the distances that vertices of the full mesh moved.
  float Dent(const Impact& impact, const DentStyle& style);
  /// Shows the dents made since the last call.
  void Finalize(bool calculateNormals);
  void Repair();

  Ref<MeshRenderer> renderer;

 private:
  /// The mesh or one of its coarser levels. A level's vertices stand where the mesh's do, so the same blow
  /// moves them alike.
  struct Level {
    std::shared_ptr<Mesh> intact;
    std::vector<Vec3> verts;          ///< none while intact
    std::vector<Vec3> intactFacings;  ///< the normals that the intact triangles alone would give
  };

  std::vector<Level> levels;  ///< the full mesh first
  bool damaged = false;
};

/// A mesh collider that follows the dents.
class DentedCollider {
 public:
  explicit DentedCollider(MeshCollider& meshCollider);

  void Dent(const Impact& impact);
  void Finalize();
  void Repair();

  Ref<MeshCollider> collider;

 private:
  std::shared_ptr<const MeshData> intact;
  std::shared_ptr<MeshData> dented;
  bool damaged = false;
};

}  // namespace carbox
