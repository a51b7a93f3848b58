#pragma once

#include <string>
#include <vector>

#include "world/traffic/walk_path.h"

namespace carbox {

/// The points of a walk path being drawn, before it becomes one.
class NewPath : public Component {
 public:
  std::vector<Vec3> points;
  std::vector<Ref<GameObject>> pointsTransform;
  int pointLenght = 0;
  Vec3 mousePos;
  std::string pathName;
  bool errors = false, exit = false;
  Ref<GameObject> par;
  PathType pathType = PathType::VehiclePath;
  Prefab pointPrefab;  ///< taken from the scene's "Crowd Placement" tool when missing

  void PointSet(int index, Vec3 pos);
  const std::vector<Vec3>& PointsGet() const { return points; }
  const std::vector<Ref<GameObject>>& PointsTransform() const { return pointsTransform; }
  /// 2 on hosts that report the Unix platform, else 1.
  static int screenScales();
  void FinishButton() {}
};

}  // namespace carbox
