#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry/mesh_data.h"

namespace carbox {
namespace gpu {
class Geometry;
}

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

/// Another shape for a mesh to blend towards.
struct BlendShape {
  std::string name;
  std::vector<Vec3> offsets;  ///< for each vertex, at weight 100
};

/// The bones that move one vertex; the second takes the rest of the weight.
struct BoneWeight {
  uint8_t bone = 0;
  uint8_t secondBone = 0;
  float weight = 1;
};

/// Triangles that renderers draw. It reaches the GPU when it is first drawn, and again after each edit.
class Mesh {
 public:
  /// A run of indices that is drawn with one material.
  struct Part {
    int firstIndex, indexCount;
  };

  static MeshPtr Create(MeshData data) { return std::make_shared<Mesh>(std::move(data)); }
  /// One part for each entry, drawn with the renderer's material of the same index.
  static MeshPtr FromParts(const std::vector<MeshData>& parts);
  /// A unit square in the XY plane that faces -Z, as seen by a camera that looks along +Z.
  static const MeshPtr& Quad();

  explicit Mesh(MeshData data = {});
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh&) = delete;
  ~Mesh();
  MeshPtr Clone() const { return std::make_shared<Mesh>(*this); }

  const MeshData& Data() const { return data; }
  /// For writing. Ask again for each edit: asking is what marks the mesh as changed.
  MeshData& Edit();
  /// Changes with every edit, and no two meshes share one, so that it tells a mesh from another made in its place.
  uint32_t Version() const { return version; }
  /// Smooths over shared vertices; split ones keep their hard edges.
  void RecalculateNormals();
  const Bounds& LocalBounds() const;

  int PartCount() const { return parts.empty() ? 1 : static_cast<int>(parts.size()); }
  Part GetPart(int index) const {
    return parts.empty() ? Part{0, static_cast<int>(data.indices.size())} : parts[index];
  }

  /// Brings the GPU's copy up to date.
  gpu::Geometry& Upload();

  std::string name;
  std::vector<BlendShape> blendShapes;
  std::vector<BoneWeight> boneWeights;  ///< for each vertex, or none

 private:
  MeshData data;
  std::vector<Part> parts;  ///< none when the mesh is all one part
  static uint32_t NextVersion();

  uint32_t version = NextVersion();
  mutable Bounds bounds;
  mutable uint32_t boundsVersion = 0;
  std::unique_ptr<gpu::Geometry> geometry;
  uint32_t uploadedVersion = 0;
};

/// Adds `source`'s triangles from `part` to `target`, moved by `matrix`. Attributes that it lacks get plain values.
void AppendTriangles(MeshData& target, const MeshData& source, Mesh::Part part, const Mat4& matrix = Mat4(1));

/// Adds a square that faces whoever sees `right` to the right and `up` upwards; both reach from its centre to an edge.
void AppendSprite(MeshData& target, Vec3 centre, Vec3 right, Vec3 up, const Color& color);

}  // namespace carbox
