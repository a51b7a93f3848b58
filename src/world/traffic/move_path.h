#pragma once

#include "world/traffic/walk_path.h"

namespace carbox {

/// Where a traffic car, pedestrian or rider is on a lane of a walk path, and where it heads next.
class MovePath : public Component {
 public:
  float _walkPointThreshold = 0.5f;  ///< m: the arrival radius
  int w = 0;                         ///< the lane
  int iid = 0;                       ///< where it started
  bool forward = true;               ///< the lane runs from its first point to its last
  Ref<WalkPath> walkPath;
  Vec3 finishPos;      ///< the point it heads for
  Vec3 nextFinishPos;  ///< the one after; zero until known
  int targetPoint = 0, targetPointsTotal = 0;
  float randXFinish = 0, randZFinish = 0;
  bool loop = false;
  Ref<WalkPath> firstWorkPath;
  int firstW = 0;
  bool haveCreateNew = false;  ///< its replacement is already queued
  Ref<CarAIController> carAIController;
  Ref<SpawnPoint> sp;  ///< through which it last changed path

  /// On lane `w`, heading for the point after index `i` in the lane's direction.
  void InitStartPosition(int lane, int i, bool loops, bool isForward);
  /// Turns its object toward the target, keeping its height.
  void SetLookPosition();
  /// Moves on to the next point. False at the end of a lane that does not loop.
  bool Advance();
  /// The point after the target, or none on the last segment.
  std::optional<Vec3> PointAfterTarget() const;
  /// Whether the target is on the lane's last segment.
  bool OnLastSegment() const { return forward ? targetPoint >= targetPointsTotal - 1 : targetPoint <= 1; }
  /// Hands the car to the nearest lane entry of another vehicle path ahead within 100 m.
  bool FindNewPath();
  /// Turns the car onto the nearest lane of another vehicle path that runs on ahead of it and to its right, within
  /// `reach` metres: where a street ends at a crossroad without a lane entry, it turns into the road across. True when
  /// it found one.
  bool JoinLaneAhead(float reach);
  /// Queues one replacement at the start of its lane, once a life.
  void FirstPathCreateNew();
  /// The neighbouring lane in the same direction, or -1.
  int GetWayID(bool isLeft) const;

 private:
  void Aim();
};

}  // namespace carbox
