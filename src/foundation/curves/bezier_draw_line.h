#pragma once

#include "engine/ui/gizmos.h"

namespace carbox {

/// Steps an object along a Bezier curve through the scene, round and round.
class BezierDrawLine : public Component, public GizmoSource {
 public:
  std::vector<Ref<GameObject>> wayPoint;
  int pointCount = 100;
  float _time = 0.01f;  ///< s between steps
  Ref<GameObject> player;
  Ref<GameObject> targetTransform;  ///< what it faces; the way ahead when none

  void Init();

  void Awake() override { Init(); }
  void Update() override;
  void OnDrawGizmos(Gizmos& gizmos) override;

 private:
  std::vector<Vec3> linePointList;
  bool isMove = false;
  float _curTimer = 0;
  size_t lineItem = 1;
};

}  // namespace carbox
