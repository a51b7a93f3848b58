/*
 * Draws a mesh, a sphere or joining lines from the current state of the objects, with nothing kept
 * between calls.
 */
#include "foundation/curves/gizmo_markers.h"

#include "engine/render/mesh_renderer.h"

namespace carbox {

void DrawCube::OnDrawGizmos(Gizmos& gizmos) {
  const auto* renderer = Object().Get<MeshRenderer>();
  if (!renderer || !renderer->SharedMesh()) return;
  const Mat4 matrix = Trs(Object().Position(), Object().Rotation(), Object().LocalScale());
  gizmos.WireMesh(renderer->SharedMesh()->Data(), matrix, color);
}

void DrawPoint::OnDrawGizmos(Gizmos& gizmos) {
  gizmos.Sphere(Object().Position(), radius, color);
  if (isDrawLine) gizmos.Line(Object().Position(), Object().Position() + Object().Forward(), color);
}

void DrawPointsLine::OnDrawGizmos(Gizmos& gizmos) {
  // Starts at 1 because each line joins a child to the one before it: three children give two
  // lines, a single child none.
  for (int i = 1; i < Object().ChildCount(); ++i)
    gizmos.Line(Object().Child(i - 1)->Position(), Object().Child(i)->Position(), color);
}

}  // namespace carbox
