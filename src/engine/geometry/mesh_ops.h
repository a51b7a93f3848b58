#pragma once

#include "engine/geometry/mesh_data.h"
#include "engine/math/rotation.h"

/// Placing, combining and refining meshes. Those named like `Moved` return a changed copy, so that they nest.
namespace carbox {

/// Faces that meet at a sharper angle than this keep an edge between them.
inline constexpr float kCreaseAngle = 50;

/// Adds a vertex to a mesh that has every attribute, and returns its index.
uint32_t AddVertex(MeshData& mesh, Vec3 position, Vec3 normal, Vec2 uv = {0, 0}, Color color = kWhite);
/// Adds `part` to `mesh`. An attribute that only one of them has gets a neutral value in the other.
void Append(MeshData& mesh, const MeshData& part);

/// Keeps normals at right angles under uneven scale, and faces outward under mirroring.
MeshData Transformed(MeshData mesh, const Mat4& matrix);
MeshData Moved(MeshData mesh, Vec3 offset);
MeshData Rotated(MeshData mesh, Vec3 eulerAngles);
MeshData Scaled(MeshData mesh, Vec3 scale);
/// Rotated, then moved.
MeshData Placed(MeshData mesh, Vec3 position, Vec3 eulerAngles = kZero);
/// The reflection in the plane x = 0.
MeshData MirroredX(MeshData mesh);
/// The mesh together with that reflection.
MeshData Symmetric(MeshData half);
/// Inside out.
MeshData Flipped(MeshData mesh);

/// Multiplies the vertex colours.
MeshData Tinted(MeshData mesh, Color color);
/// Squeezes UVs of 0..1 into an area of an atlas; an area larger than 1 makes a texture repeat.
MeshData MappedTo(MeshData mesh, Rect area);

/// Recomputes the normals: 0 gives flat faces, 180 one smooth surface.
MeshData Shaded(const MeshData& mesh, float creaseAngle = kCreaseAngle);
/// Joins vertices that are alike in every attribute and drops the unused.
MeshData Welded(const MeshData& mesh);
/// Keeps about `share` of the triangles, or more if the shape would stray by over `maxError` times the mesh's size.
/// Seams of colour, UV or normal stay where they are.
MeshData Simplified(const MeshData& mesh, float share, float maxError = 0.02f);

}  // namespace carbox
