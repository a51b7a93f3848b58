/*
 * Builds triangle lists in main memory and sends them to the GPU as interleaved vertices. A
 * version number ties it together: `Edit` draws a new one, and `LocalBounds` and `Upload` compare
 * it with the one they last worked from to decide whether to redo their result. Attribute lists
 * may be shorter than the positions; joining, appending and uploading fill the gaps with up, zero
 * or white. The free functions at the end append to plain `MeshData`, so they also work before a
 * mesh exists.
 */
#include "engine/render/mesh.h"

#include <atomic>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/bitmap.h"
#include "engine/render/gpu/gpu.h"

namespace carbox {
namespace {

// `MakeGeometry` describes these fields by offset and `Upload` fills them in this order, so a
// change here needs one in both.
struct Vertex {
  Vec3 position, normal;
  Vec2 uv;
  Pixel color;
};

template <class T>
T AtOr(const std::vector<T>& values, size_t index, T fallback) {
  return index < values.size() ? values[index] : fallback;
}

std::unique_ptr<gpu::Geometry> MakeGeometry() {
  using gpu::Attribute;
  return std::make_unique<gpu::Geometry>(std::vector<Attribute>{{3, Attribute::Float, offsetof(Vertex, position)},
                                                                {3, Attribute::Float, offsetof(Vertex, normal)},
                                                                {2, Attribute::Float, offsetof(Vertex, uv)},
                                                                {4, Attribute::Byte, offsetof(Vertex, color)}},
                                         sizeof(Vertex), gpu::Geometry::Usage::Static);
}

}  // namespace

MeshPtr Mesh::FromParts(const std::vector<MeshData>& parts) {
  auto mesh = std::make_shared<Mesh>();
  // Written without `Edit`: nobody has seen the mesh yet, so the version it was born with still
  // stands for this content.
  MeshData& joined = mesh->data;
  size_t vertices = 0, indices = 0;
  for (const MeshData& part : parts) vertices += part.positions.size(), indices += part.indices.size();
  for (auto* attribute : {&joined.positions, &joined.normals}) attribute->reserve(vertices);
  joined.uvs.reserve(vertices);
  joined.colors.reserve(vertices);
  joined.indices.reserve(indices);
  mesh->parts.reserve(parts.size());
  for (const MeshData& part : parts) {
    // A part's indices count from its own first vertex, so they move up by the vertices already
    // joined. With two parts of 4 vertices and 6 indices, the second has base 4: its index 3
    // becomes 7, and its run is {6, 6}.
    const auto base = static_cast<uint32_t>(joined.positions.size());
    mesh->parts.push_back({static_cast<int>(joined.indices.size()), static_cast<int>(part.indices.size())});
    for (uint32_t index : part.indices) joined.indices.push_back(base + index);
    for (size_t i = 0; i < part.positions.size(); ++i) {
      joined.positions.push_back(part.positions[i]);
      joined.normals.push_back(AtOr(part.normals, i, kUp));
      joined.uvs.push_back(AtOr(part.uvs, i, Vec2()));
      joined.colors.push_back(AtOr(part.colors, i, kWhite));
    }
  }
  return mesh;
}

const MeshPtr& Mesh::Quad() {
  static const MeshPtr quad = [] {
    MeshData data;
    AppendSprite(data, kZero, kRight / 2.f, kUp / 2.f, kWhite);
    data.normals.assign(4, -kForward);
    return Create(std::move(data));
  }();
  return quad;
}

// A mesh is mostly made once and kept for long, so the room that its making left at the end of its lists would be kept
// along with it: a third again as much for the city's batches.
Mesh::Mesh(MeshData data) : data(std::move(data)) {
  for (auto* attribute : {&this->data.positions, &this->data.normals}) attribute->shrink_to_fit();
  this->data.uvs.shrink_to_fit();
  this->data.colors.shrink_to_fit();
  this->data.indices.shrink_to_fit();
}

// The geometry, bounds and version are left to their initial values, so the copy has a version of
// its own and uploads for itself.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      blendShapes(other.blendShapes),
      boneWeights(other.boneWeights),
      data(other.data),
      parts(other.parts) {}

// Defined here because the header only declares `gpu::Geometry`, and the `unique_ptr` needs the
// whole type to delete it.
Mesh::~Mesh() = default;

uint32_t Mesh::NextVersion() {
  // The first number handed out is 1, so a remembered version of 0 means that nothing has been
  // worked out yet.
  static std::atomic<uint32_t> last{0};
  return ++last;
}

MeshData& Mesh::Edit() {
  // The version moves before the caller writes, so writes through a reference kept past an
  // `Upload` or `LocalBounds` go unnoticed.
  version = NextVersion();
  return data;
}

void Mesh::RecalculateNormals() {
  std::vector<Vec3>& normals = Edit().normals;
  normals.assign(data.positions.size(), kZero);
  for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
    const uint32_t a = data.indices[i], b = data.indices[i + 1], c = data.indices[i + 2];
    // The cross product is as long as twice the triangle's area, so large faces sway a shared
    // corner more: legs of 2 and 1 at a right angle give 2, legs of 1 and 1 give 1.
    const Vec3 weighted = Cross(data.positions[b] - data.positions[a], data.positions[c] - data.positions[a]);
    for (uint32_t corner : {a, b, c}) normals[corner] += weighted;
  }
  // A vertex that no triangle with an area uses sums to zero, which has no direction to normalise.
  for (Vec3& normal : normals) normal = SqrLength(normal) > 1e-18f ? glm::normalize(normal) : kUp;
}

const Bounds& Mesh::LocalBounds() const {
  // `exchange` stores the current version and returns the old one, so the bounds are computed once
  // for each version.
  if (std::exchange(boundsVersion, version) != version) bounds = data.ComputeBounds();
  return bounds;
}

gpu::Geometry& Mesh::Upload() {
  if (!geometry) geometry = MakeGeometry();
  if (geometry->Uploaded() && uploadedVersion == version) return *geometry;

  std::vector<Vertex> vertices(data.positions.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Color color = AtOr(data.colors, i, kWhite);
    vertices[i] = {data.positions[i],
                   AtOr(data.normals, i, kUp),
                   AtOr(data.uvs, i, Vec2()),
                   {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}};
  }
  geometry->SetVertices(vertices);
  geometry->SetIndices(data.indices);
  uploadedVersion = version;
  return *geometry;
}

void AppendTriangles(MeshData& target, const MeshData& source, Mesh::Part part, const Mat4& matrix) {
  constexpr uint32_t kNotCopied = ~0u;
  // Under uneven scaling the plain matrix would tilt normals off their surface; the inverse
  // transpose keeps them perpendicular.
  const Mat3 normalMatrix = glm::inverseTranspose(Mat3(matrix));
  const size_t firstIndex = target.indices.size();
  // Maps each source vertex to its copy in `target`, so that shared vertices stay shared and those
  // outside the part are left out.
  std::vector<uint32_t> copies(source.positions.size(), kNotCopied);
  for (int i = 0; i < part.indexCount; ++i) {
    const uint32_t vertex = source.indices[part.firstIndex + i];
    if (copies[vertex] == kNotCopied) {
      copies[vertex] = static_cast<uint32_t>(target.positions.size());
      target.positions.push_back(TransformPoint(matrix, source.positions[vertex]));
      target.normals.push_back(Normalized(normalMatrix * AtOr(source.normals, vertex, kUp)));
      target.uvs.push_back(AtOr(source.uvs, vertex, Vec2()));
      target.colors.push_back(AtOr(source.colors, vertex, kWhite));
    }
    target.indices.push_back(copies[vertex]);
  }
  // A negative determinant means that the matrix mirrors, which turns the winding round and would
  // get the faces culled from the wrong side. Swapping two corners, 0 1 2 to 1 0 2, turns it back,
  // for the new triangles only.
  if (glm::determinant(Mat3(matrix)) >= 0) return;
  for (size_t i = firstIndex; i + 2 < target.indices.size(); i += 3)
    std::swap(target.indices[i], target.indices[i + 1]);
}

void AppendSprite(MeshData& target, Vec3 centre, Vec3 right, Vec3 up, const Color& color) {
  const auto base = static_cast<uint32_t>(target.positions.size());
  // The corners run from lower left to upper left, upper right and lower right, as `uv * 2 - 1`
  // maps 0 to -1 and 1 to +1. No normals are added; a caller that wants other than the fallback
  // adds four, as `Quad` does.
  for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    target.positions.push_back(centre + right * (uv.x * 2 - 1) + up * (uv.y * 2 - 1));
    target.uvs.push_back(uv);
    target.colors.push_back(color);
  }
  for (uint32_t corner : {0, 1, 2, 0, 2, 3}) target.indices.push_back(base + corner);
}

}  // namespace carbox
