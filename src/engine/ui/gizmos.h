#pragma once

#include "engine/ui/graphic.h"

namespace carbox {

struct MeshData;

/// Draws wire marks at places in the world, over the picture.
class Gizmos {
 public:
  Gizmos(ui::Painter& painter, const ui::RectTransform& sheet) : painter(painter), sheet(sheet) {}

  void Line(Vec3 from, Vec3 to, Color color);
  void Polyline(std::span<const Vec3> points, Color color);
  void Sphere(Vec3 centre, float radius, Color color);
  void WireMesh(const MeshData& mesh, const Mat4& matrix, Color color);
  /// Between the world positions of widgets, which are screen pixels.
  void ScreenLine(Vec2 from, Vec2 to, Color color);

 private:
  ui::Painter& painter;
  const ui::RectTransform& sheet;
};

/// Mixed into a component that has authoring marks to show.
class GizmoSource {
 public:
  virtual void OnDrawGizmos(Gizmos& gizmos) = 0;

 protected:
  ~GizmoSource() = default;
};

/// Shows the gizmos of all running components through the main camera. Only debug scenes have one:
/// `Box().With<GizmoOverlay>()`.
class GizmoOverlay : public ui::Graphic {
 public:
  GizmoOverlay() { raycastTarget = false; }

  void Paint(ui::Painter& painter) override;
};

}  // namespace carbox
