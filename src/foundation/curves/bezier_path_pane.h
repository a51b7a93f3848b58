#pragma once

#include "engine/core/resources.h"
#include "engine/ui/gizmos.h"

namespace carbox {

/// A dotted, bowed route between two points of a canvas, with a marker that runs along it for ever. The points and the
/// marker are siblings with the same anchors; the marks are made beside them.
class BezierPathPane : public Component, public GizmoSource {
 public:
  Ref<ui::RectTransform> startPoint, endPoint;
  Ref<ui::RectTransform> middlePoint;  ///< placed by Init
  Prefab lineUnitClone, finalUnitClone;
  float pointDis = 20;  ///< canvas units between marks
  Ref<ui::RectTransform> player;
  float moveSpeed = 30;  ///< canvas units a second

  void Reflash();
  void Init();
  void CreateLine();
  const std::vector<Ref<GameObject>>& Marks() const { return lineUnitList; }

  void Start() override { Reflash(); }
  void Update() override;
  void OnDrawGizmos(Gizmos& gizmos) override;

 private:
  bool IsComplete() const { return startPoint && endPoint && middlePoint && player; }

  std::vector<Ref<GameObject>> lineUnitList;
  std::vector<Vec3> linePointList;
  int lineItem = 1;  ///< the mark that the marker heads for
};

}  // namespace carbox
