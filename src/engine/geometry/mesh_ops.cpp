/*
 * Edits triangle meshes held as parallel vertex arrays plus an index list, where each attribute
 * array is either empty or as long as the positions. Turning, scaling and mirroring all go through
 * one matrix step, while a plain move only shifts positions. Recomputing normals takes a mesh
 * apart into one vertex for each triangle corner and relies on welding to join them again.
 * Simplifying welds both before and after. No state outlives a call.
 */
#include "engine/geometry/mesh_ops.h"

#include <meshoptimizer.h>

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace carbox {
namespace {

// Pads whichever side lacks the attribute, so that the array matches the positions again. With 4
// uncoloured vertices and 3 coloured ones, the first resize makes 4 neutral values, the insert
// adds 3 and the last resize changes nothing. If neither side has the attribute, it stays absent.
template <class Value>
void AppendAttribute(std::vector<Value>& to, size_t toCount, const std::vector<Value>& from, size_t fromCount,
                     Value neutral) {
  if (to.empty() && from.empty()) return;
  to.resize(toCount, neutral);
  to.insert(to.end(), from.begin(), from.end());
  to.resize(toCount + fromCount, neutral);
}

void ReverseWinding(MeshData& mesh) {
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
}

// Skips what `from` lacks, so `to` has to be filled from one mesh only for its arrays to stay
// equally long.
void CopyVertex(MeshData& to, const MeshData& from, uint32_t index) {
  to.positions.push_back(from.positions[index]);
  if (!from.normals.empty()) to.normals.push_back(from.normals[index]);
  if (!from.uvs.empty()) to.uvs.push_back(from.uvs[index]);
  if (!from.colors.empty()) to.colors.push_back(from.colors[index]);
}

/// Rounds away the noise of arithmetic, and the sign of zero.
int32_t Quantised(float value, float steps = 1e4f) { return static_cast<int32_t>(std::floor(value * steps + 0.5f)); }

/// Numbers the keys so that equal ones get the same number.
template <class Key>
std::vector<uint32_t> NumberAlike(const std::vector<Key>& keys) {
  std::vector<uint32_t> numbers(keys.size());
  // Keys are compared as raw bytes, so their type must have no padding; whole numbers also avoid
  // the two zeros of floats.
  if (!keys.empty())
    meshopt_generateVertexRemap(numbers.data(), nullptr, keys.size(), keys.data(), keys.size(), sizeof(Key));
  return numbers;
}

}  // namespace

uint32_t AddVertex(MeshData& mesh, Vec3 position, Vec3 normal, Vec2 uv, Color color) {
  mesh.positions.push_back(position);
  mesh.normals.push_back(normal);
  mesh.uvs.push_back(uv);
  mesh.colors.push_back(color);
  return static_cast<uint32_t>(mesh.positions.size() - 1);
}

void Append(MeshData& mesh, const MeshData& part) {
  // Appending a mesh to itself would insert a vector into itself and loop over indices while
  // adding to them, so a copy is taken first.
  if (&mesh == &part) return Append(mesh, MeshData(part));
  const size_t first = mesh.positions.size(), count = part.positions.size();
  AppendAttribute(mesh.positions, first, part.positions, count, kZero);
  AppendAttribute(mesh.normals, first, part.normals, count, kUp);
  AppendAttribute(mesh.uvs, first, part.uvs, count, Vec2(0));
  AppendAttribute(mesh.colors, first, part.colors, count, kWhite);
  // With 4 vertices already in the mesh, the part's index 0 becomes 4.
  for (const uint32_t index : part.indices) mesh.indices.push_back(index + static_cast<uint32_t>(first));
}

MeshData Transformed(MeshData mesh, const Mat4& matrix) {
  const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
  // The cross products give the inverse transpose times the determinant, so the sign is multiplied
  // in again to keep normals from turning over under mirroring. Scaled by (2, 1, 1), the normal
  // (1, 1, 0) becomes (1, 2, 0) before it is normalised, leaning as the surface does.
  const float handedness = Sign(Dot(x, Cross(y, z)));
  const Mat3 forNormals = Mat3(Cross(y, z), Cross(z, x), Cross(x, y)) * handedness;
  for (Vec3& position : mesh.positions) position = TransformPoint(matrix, position);
  for (Vec3& normal : mesh.normals) normal = Normalized(forNormals * normal);
  // Mirroring turns clockwise triangles anticlockwise, so two corners of each trade places.
  if (handedness < 0) ReverseWinding(mesh);
  return mesh;
}

MeshData Moved(MeshData mesh, Vec3 offset) {
  for (Vec3& position : mesh.positions) position += offset;
  return mesh;
}

MeshData Rotated(MeshData mesh, Vec3 eulerAngles) { return Placed(std::move(mesh), kZero, eulerAngles); }
MeshData Scaled(MeshData mesh, Vec3 scale) { return Transformed(std::move(mesh), Trs(kZero, kIdentity, scale)); }
MeshData MirroredX(MeshData mesh) { return Scaled(std::move(mesh), {-1, 1, 1}); }

MeshData Placed(MeshData mesh, Vec3 position, Vec3 eulerAngles) {
  return Transformed(std::move(mesh), Trs(position, Euler(eulerAngles)));
}

MeshData Symmetric(MeshData half) {
  // The mirrored copy is finished before `half` grows. Vertices on the plane itself end up twice,
  // since nothing is welded here.
  Append(half, MirroredX(half));
  return half;
}

MeshData Flipped(MeshData mesh) {
  for (Vec3& normal : mesh.normals) normal = -normal;
  ReverseWinding(mesh);
  return mesh;
}

MeshData Tinted(MeshData mesh, Color color) {
  // A mesh without colours starts out white and so takes on exactly the tint.
  mesh.colors.resize(mesh.positions.size(), kWhite);
  for (Color& own : mesh.colors) own = own * color;
  return mesh;
}

MeshData MappedTo(MeshData mesh, Rect area) {
  // Without UVs, every vertex lands in the middle of the area.
  mesh.uvs.resize(mesh.positions.size(), Vec2(0.5f));
  for (Vec2& uv : mesh.uvs) uv = area.min + uv * area.Size();
  return mesh;
}

MeshData Shaded(const MeshData& mesh, float creaseAngle) {
  std::vector<std::array<int32_t, 3>> keys;
  // Grouping by position alone lets faces smooth across seams of UV or colour. Steps of 1/10000
  // make 1.00004 and 1 the same place.
  for (const Vec3& p : mesh.positions) keys.push_back({Quantised(p.x), Quantised(p.y), Quantised(p.z)});
  const std::vector<uint32_t> places = NumberAlike(keys);

  // Weighting by the angle at the corner makes the result independent of how the faces were triangulated.
  struct Corner {
    Vec3 normal;
    float angle;
  };
  std::vector<Corner> corners;
  std::vector<std::vector<uint32_t>> cornersAt(places.size());
  for (uint32_t i = 0; i < mesh.indices.size(); ++i) {
    // Counts around the triangle from corner i: for i = 4 the triangle starts at 3, and steps 0,
    // 1, 2 give corners 4, 5, 3.
    const auto position = [&](uint32_t step) { return mesh.positions[mesh.indices[i - i % 3 + (i + step) % 3]]; };
    const Vec3 next = position(1) - position(0), previous = position(2) - position(0);
    corners.push_back({Normalized(Cross(next, previous)), Angle(next, previous)});
    cornersAt[places[mesh.indices[i]]].push_back(i);
  }

  // The slack lets faces in one plane agree at an angle of 0 despite rounding, and lets every pair
  // agree at 180.
  const float leastAgreement = std::cos(creaseAngle * kDegToRad) - 1e-4f;
  MeshData shaded;
  std::vector<Vec3> normals;
  for (uint32_t i = 0; i < corners.size(); ++i) {
    Vec3 sum(0);
    for (const uint32_t other : cornersAt[places[mesh.indices[i]]])
      if (Dot(corners[i].normal, corners[other].normal) >= leastAgreement)
        sum += corners[other].normal * corners[other].angle;
    // The sum vanishes for triangles without area or when normals cancel out; normalising it would
    // then divide by zero.
    normals.push_back(SqrLength(sum) > 1e-12f ? Normalized(sum) : kUp);
    CopyVertex(shaded, mesh, mesh.indices[i]);
    shaded.indices.push_back(i);
  }
  shaded.normals = std::move(normals);
  return Welded(shaded);
}

MeshData Welded(const MeshData& mesh) {
  std::vector<std::array<int32_t, 12>> keys;
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    constexpr float coarse = 255;
    const Vec3 p = mesh.positions[i], n = mesh.normals.empty() ? kZero : mesh.normals[i];
    const Vec2 uv = mesh.uvs.empty() ? Vec2(0) : mesh.uvs[i];
    const Color c = mesh.colors.empty() ? kWhite : mesh.colors[i];
    // Normals and colours are compared in steps of 1/255, coarser than positions and UVs.
    keys.push_back({Quantised(p.x), Quantised(p.y), Quantised(p.z), Quantised(n.x, coarse), Quantised(n.y, coarse),
                    Quantised(n.z, coarse), Quantised(uv.x), Quantised(uv.y), Quantised(c.r, coarse),
                    Quantised(c.g, coarse), Quantised(c.b, coarse), Quantised(c.a, coarse)});
  }
  const std::vector<uint32_t> kinds = NumberAlike(keys);
  constexpr uint32_t unused = std::numeric_limits<uint32_t>::max();
  std::vector<uint32_t> kept(kinds.size(), unused);
  MeshData welded;
  // Walking the indices rather than the vertices is what drops unused vertices. The first of
  // several alike supplies the values, and the number of triangles stays the same.
  for (const uint32_t index : mesh.indices) {
    uint32_t& vertex = kept[kinds[index]];
    if (vertex == unused) {
      vertex = static_cast<uint32_t>(welded.positions.size());
      CopyVertex(welded, mesh, index);
    }
    welded.indices.push_back(vertex);
  }
  return welded;
}

MeshData Simplified(const MeshData& mesh, float share, float maxError) {
  MeshData simple = Welded(mesh);
  if (simple.indices.empty() || share >= 1) return simple;
  // Rounded down to whole triangles: a share of 0.3 of 44 triangles asks for 13, which is 39
  // indices.
  const size_t wanted = static_cast<size_t>(static_cast<float>(simple.TriangleCount()) * Clamp01(share)) * 3;
  // The simplifier needs room for as many indices as it is given, however few it returns.
  std::vector<uint32_t> indices(simple.indices.size());
  indices.resize(meshopt_simplify(indices.data(), simple.indices.data(), simple.indices.size(), &simple.positions[0].x,
                                  simple.positions.size(), sizeof(Vec3), wanted, maxError, 0, nullptr));
  simple.indices = std::move(indices);
  // Simplifying only picks among the existing vertices, so this pass removes those no longer used.
  return Welded(simple);
}

}  // namespace carbox
