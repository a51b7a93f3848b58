#pragma once

// Marks that help to place objects. They show only under a debug scene's GizmoOverlay.

#include "engine/ui/gizmos.h"

namespace carbox {

class GizmoMarker : public Component, public GizmoSource {
 public:
  Color color{1, 0, 0, 0.5f};
};

/// Its object's own mesh.
class DrawCube : public GizmoMarker {
 public:
  void OnDrawGizmos(Gizmos& gizmos) override;
};

class DrawPoint : public GizmoMarker {
 public:
  float radius = 0.3f;
  bool isDrawLine = false;  ///< also shows which way it faces

  void OnDrawGizmos(Gizmos& gizmos) override;
};

/// Joins its object's children in order.
class DrawPointsLine : public GizmoMarker {
 public:
  void OnDrawGizmos(Gizmos& gizmos) override;
};

}  // namespace carbox
