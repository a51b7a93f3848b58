#include "world/traffic/move_path.h"

#include "world/traffic/car_ai_controller.h"

namespace carbox {

void MovePath::InitStartPosition(int lane, int i, bool loops, bool isForward) {
  w = lane;
  iid = i;
  loop = loops;
  forward = isForward;
  nextFinishPos = kZero;
  if (!walkPath || walkPath->points.empty()) return;
  if (!firstWorkPath) {
    firstWorkPath = walkPath;
    firstW = lane;
  }
  targetPointsTotal = walkPath->getPointsTotal(0) - 1;
  targetPoint = std::clamp(forward ? i + 1 : i - 1, 0, targetPointsTotal);
  Aim();
}

void MovePath::Aim() {
  finishPos = walkPath->getNextPoint(w, targetPoint);
  if (const auto after = PointAfterTarget()) nextFinishPos = *after;
}

std::optional<Vec3> MovePath::PointAfterTarget() const {
  if (!walkPath) return std::nullopt;
  if (forward && targetPoint < targetPointsTotal) return walkPath->getNextPoint(w, targetPoint + 1);
  if (!forward && targetPoint > 0) return walkPath->getNextPoint(w, targetPoint - 1);
  return std::nullopt;
}

void MovePath::SetLookPosition() {
  GameObject& object = Object();
  Vec3 look = finishPos - object.Position();
  look.y = 0;
  if (SqrLength(look) > 1e-6f) object.SetRotation(LookRotation(look));
}

bool MovePath::Advance() {
  if (!walkPath || walkPath->points.empty()) return false;
  if (forward) {
    if (targetPoint < targetPointsTotal) {
      ++targetPoint;
    } else if (loop) {
      targetPoint = 0;
    } else {
      return false;
    }
  } else {
    if (targetPoint > 0) {
      --targetPoint;
    } else if (loop) {
      targetPoint = targetPointsTotal;
    } else {
      return false;
    }
  }
  Aim();
  return true;
}

bool MovePath::FindNewPath() {
  constexpr float kReach = 100;  // m
  const GameObject& car = Object();
  SpawnPoint* best = nullptr;
  float nearest = kReach;
  for (const auto& each : SpawnPoint::All()) {
    SpawnPoint* point = each.Get();
    if (!point || !point->isCar || !point->_walkPath || point->_walkPath == walkPath) continue;
    if (!point->IsActiveAndEnabled()) continue;
    if (Angle(point->Object().Forward(), car.Forward()) > 90) continue;
    const float distance = Distance(point->Object().Position(), car.Position());
    if (distance < nearest) {
      nearest = distance;
      best = point;
    }
  }
  if (!best) return false;
  best->InitOtherPathCar(*this);
  sp = best;
  return true;
}

void MovePath::FirstPathCreateNew() {
  if (haveCreateNew || !walkPath || !walkPath->SpawnPoints) return;
  auto& points = *walkPath->SpawnPoints;
  if (w < 0 || w >= std::ssize(points) || !points[w]) return;
  points[w]->AddToSpawnQuery({});
  haveCreateNew = true;
}

int MovePath::GetWayID(bool isLeft) const {
  const int lane = isLeft ? w - 2 : w + 2;
  return walkPath && lane >= 0 && lane < walkPath->numberOfWays ? lane : -1;
}

}  // namespace carbox
