/*
 * Draws wire marks by projecting world positions through the main camera onto the overlay's
 * rectangle. The shapes are split into `Polyline` calls, which go through `Line` and end in
 * `ScreenLine`. The overlay asks the active sources for their marks at each paint.
 */
#include "engine/ui/gizmos.h"

#include "engine/geometry/mesh_data.h"
#include "engine/render/camera.h"
#include "engine/ui/painter.h"

namespace carbox {

void Gizmos::ScreenLine(Vec2 from, Vec2 to, Color color) {
  constexpr float kWidth = 3;
  painter.Line(sheet.ScreenToLocal(from), sheet.ScreenToLocal(to), kWidth, color);
}

void Gizmos::Line(Vec3 from, Vec3 to, Color color) {
  constexpr float kNearest = 0.1f;  // m in front of the camera
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const auto depth = [&](Vec3 point) { return camera->Object().InverseTransformPoint(point).z; };
  // With the nearer end first, only `from` can need cutting. For depths −1 and 3 it moves 1.1 / 4
  // = 0.275 of the way, to depth 0.1, since a point behind the camera has no usable projection.
  if (depth(from) > depth(to)) std::swap(from, to);
  if (depth(to) <= kNearest) return;
  from = Lerp(from, to, InverseLerp(depth(from), depth(to), kNearest));
  ScreenLine(Vec2(camera->WorldToScreenPoint(from)), Vec2(camera->WorldToScreenPoint(to)), color);
}

void Gizmos::Polyline(std::span<const Vec3> points, Color color) {
  for (size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i], color);
}

void Gizmos::Sphere(Vec3 centre, float radius, Color color) {
  constexpr int kStep = 20;  // degrees
  for (const auto& [axis, spoke] : {std::pair(kUp, kRight), {kRight, kForward}, {kForward, kUp}}) {
    std::vector<Vec3> ring;
    // 360 is included to close the ring: 19 points, 18 lines.
    for (int angle = 0; angle <= 360; angle += kStep)
      ring.push_back(centre + AngleAxis(static_cast<float>(angle), axis) * spoke * radius);
    Polyline(ring, color);
  }
}

void Gizmos::WireMesh(const MeshData& mesh, const Mat4& matrix, Color color) {
  const auto corner = [&](size_t index) { return TransformPoint(matrix, mesh.positions[mesh.indices[index]]); };
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    Polyline(std::array{corner(i), corner(i + 1), corner(i + 2), corner(i)}, color);
}

void GizmoOverlay::Paint(ui::Painter& painter) {
  Gizmos gizmos(painter, Transform());
  // `GizmoSource` is not a `Component`, so it takes a dynamic cast to get from one base of the
  // object to the other.
  for (Component* component : GameObject::FindAll<Component>())
    if (auto* source = dynamic_cast<GizmoSource*>(component); source && component->IsActiveAndEnabled())
      source->OnDrawGizmos(gizmos);
}

}  // namespace carbox
