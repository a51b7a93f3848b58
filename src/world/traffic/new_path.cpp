/*
 * Collects the points of a path as they are drawn, keeping each position together with a marker
 * object in the scene.
 */
#include "world/traffic/new_path.h"

#include "world/traffic/crowds.h"

namespace carbox {

int NewPath::screenScales() {
#if defined(__unix__)
  return 2;
#else
  return 1;
#endif
}

void NewPath::PointSet(int index, Vec3 pos) {
  points.push_back(pos);
  if (!par) par = Object().AddChild("New path points");
  if (!pointPrefab)
    if (GameObject* tool = GameObject::Find("Crowd Placement"))
      if (auto* crowds = tool->Get<CrowdPlacementManager>()) pointPrefab = crowds->pointPrefab;
  GameObject& point = pointPrefab ? Instantiate(pointPrefab, pos, kIdentity, par.Get()) : par->AddChild("p");
  // A marker made without the prefab is a bare child and still has to be moved to the point.
  if (!pointPrefab) point.SetPosition(pos);
  point.SetName("p" + std::to_string(index));
  pointsTransform.emplace_back(point);
  pointLenght = static_cast<int>(points.size());
}

}  // namespace carbox
