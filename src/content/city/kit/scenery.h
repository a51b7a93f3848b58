#pragma once

#include <array>
#include <compare>
#include <map>
#include <memory>
#include <vector>

#include "engine/geometry/mesh_data.h"
#include "engine/math/rotation.h"

namespace carbox {
class GameObject;
class Material;
class Mesh;
}  // namespace carbox

namespace carbox::content {

/// The few materials that all scenery is made of.
enum class Surface {
  Plain,    ///< vertex colours alone
  Facade,   ///< the facade sheet; its windows light at night
  Signs,    ///< the sign sheet; letters and shop windows light at night
  Lamp,     ///< plain by day, shining at night
  Asphalt,  ///< this and the next three tile over the ground
  Paving,
  Grass,
  Water,
  Shade,  ///< a soft dark spot
  Glow,   ///< a soft bright spot, only at night
  Count
};
using SurfaceMaterials = std::array<std::shared_ptr<Material>, static_cast<size_t>(Surface::Count)>;

/// From how far a piece of scenery is drawn.
enum class Reach {
  Near,     ///< small things, and the fine form of those that have a stand-in
  StandIn,  ///< takes over from `Near`
  Middle,   ///< markings, lamps, shop fronts
  Far,      ///< low buildings
  Always,   ///< towers and landmarks
  Ground,   ///< like `Always`, for sheets of few triangles, which are better not cut up
};

/// Static triangles and colliders, merged by place, surface and reach so that a view takes few draw calls.
class Scenery {
 public:
  struct Box {
    Vec3 centre, size;
    Quat rotation;
  };

  /// The batch that something standing at `where` (x, z) belongs in.
  MeshData& Batch(Vec2 where, Surface surface, Reach reach);
  void AddSolid(const Box& box) { solids.push_back(box); }
  /// An unseen wall that only vehicles meet.
  void AddBoundary(const Box& box) { boundaries.push_back(box); }
  /// Triangles that can be driven on: kerbs, pavements and ramps.
  MeshData& Terrain() { return terrain; }

  /// Turns the batches into meshes; nothing can be added afterwards.
  void Finish();
  /// These add objects under `parent`; the meshes are shared between calls.
  void InstallRenderers(GameObject& parent, Surface surface, const std::shared_ptr<Material>& material) const;
  void InstallColliders(GameObject& parent) const;

 private:
  struct Key {
    Reach reach;
    Surface surface;
    int column, row;
    auto operator<=>(const Key&) const = default;
  };

  std::map<Key, MeshData> batches;
  std::map<Key, std::shared_ptr<Mesh>> meshes;
  std::vector<Box> solids, boundaries;
  MeshData terrain;
};

}  // namespace carbox::content
