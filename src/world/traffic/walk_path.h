#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "engine/core/resources.h"
#include "engine/physics/contacts.h"
#include "foundation/templates/listed_behaviour.h"

namespace carbox {

class SpawnPoint;
class MovePath;
class Random;
class CarAIController;
class Passersby;

/// One pending spawn in a spawn point's queue.
struct MovePathParams {};

/// Which way each lane of a path runs, by its index.
enum class EnumDir { Forward, Backward, HugLeft, HugRight, WeaveLeft, WeaveRight };
enum class PathType { PeoplePath, VehiclePath, BcyclesGyroPath };
/// The class of a lane, which sets the speeds and vehicles on it.
enum class CarPathType { City, HighWaySlow, HighWayMiddle, HighWayFast, Unknow };
/// What a pedestrian is doing, named as its animation states.
enum class AnimationState { idle1, walk, run };

/// A line of control points from which one line a lane is baked, with a spawn point at each lane's entry. Traffic cars,
/// pedestrians and riders follow its lanes.
class WalkPath : public Component {
 public:
  std::vector<Vec3> pathPoint;                      ///< the authoring copy of the control points
  std::vector<Ref<GameObject>> pathPointTransform;  ///< their objects, whose world positions are baked
  int numberOfWays = 1;                             ///< lanes; 0 or less counts as 1
  float lineSpacing = 1;                            ///< m between lanes, at least 0.6
  float middleSpacing = 0;                          ///< m that every lane moves out from the middle
  EnumDir direction = EnumDir::Forward;
  bool loopPath = false;
  float Density = 0.2f;  ///< of the first fill
  float _minimalObjectLength = 1;
  bool isHighWay = false;
  Ref<WalkPath> nextWalkPath, lastWalkPath;
  /// Made at the start only when authored empty; none means authored as missing.
  std::optional<std::vector<Ref<SpawnPoint>>> SpawnPoints = std::vector<Ref<SpawnPoint>>{};
  std::vector<Prefab> walkingPrefabs;
  PathType pathType = PathType::VehiclePath;
  float highToSpawn = 1;  ///< m above a spot from which the ground is looked for
  Ref<GameObject> par;    ///< holds what the path spawned

  // Authoring aids; nothing reads them in play.
  bool inverseDrawOrder = true, disableLineDraw = false;
  float eraseRadius = 2, addPointDistance = 2;
  bool newPointCreation = false, oldPointDeleting = false;
  Vec3 mousePosition;
  int deletePointIndex = -1, firstPointIndex = -1, secondPointIndex = -1;
  float fixPointRayHeight = 3;
  LayerMask fix_PointLayout = kAllLayers;
  Prefab pointPrefab;  ///< what new control points are made of

  // Baked.
  std::vector<std::vector<Vec3>> points;  ///< lanes × (control points + 2), doubled at both ends
  std::array<int, 2> pointLength{};       ///< entry 0: the points of a lane
  std::vector<bool> _forward;             ///< each lane runs from its first point to its last
  std::vector<float> _distances;          ///< along the lane that the first fill worked on last

  /// Bakes the lanes; a path that does not loop then makes its spawn points.
  void PathStartInit();
  void DrawCurved(bool withDraw = false);
  Vec3 getNextPoint(int w, int index) const { return points[w][index]; }
  Vec3 getStartPoint(int w) const { return points[w][1]; }
  int getPointsTotal(int w) const { return pointLength[w]; }
  CarPathType GetPathType(int wID) const;
  /// The point at an arc length along `pointArray`; `_distances` must have been measured for it.
  Vec3 GetRoutePosition(const std::vector<Vec3>& pointArray, float distance, int pointCount, bool loop) const;
  /// The index of the first point at or beyond an arc length.
  int GetRoutePoint(float distance, int wayIndex, int pointCount, bool forward, bool loop) const;
  /// The holder "walkingObjects", made when missing.
  GameObject& Holder();

  virtual void CreateSpawnPoints() {}
  virtual void SpawnOnePeople(int /*w*/, bool /*forward*/) {}
  virtual void SpawnPeople() {}

  // Authoring.
  bool PointWithSphereCollision(Vec3 colisionSpherePosition, Vec3 pointPosition) const;
  static float Distance(Vec3 lineStartPosition, Vec3 lineEndPosition, Vec3 pointPosition);
  void AddPoint();
  void DeletePoint();
  void FixPoints();

 protected:
  /// Lane `w` as one array from its first real point to its last, with its cumulative lengths in `_distances`.
  std::vector<Vec3> FillLane(int w);
  /// Where to put one of the first fill's objects on lane `w`, or none on a crossroad or a crossing.
  std::optional<Vec3> FillSpot(Vec3 onLane) const;
  /// One spawn point at the entry of each lane: a vehicle path's, or a pedestrian or rider path's.
  void MakeSpawnPoints(bool forCars);
  /// One place of the first fill: on lane `w`, heading from `startIndex`, the `i`th of `count` on that lane.
  struct FillPlace {
    Vec3 spot;
    int w, startIndex, i, count;
    bool forward;
    Vec2 offset;  ///< the random offset of its target, already applied to the spot
  };
  /// Spreads `floor(length × Density / _minimalObjectLength × share)` places over each lane, skipping crossroads and
  /// crossings, and places that `allowed` refuses when it is given; each is moved by up to `offsetRange` sideways and
  /// lengthwise.
  void ForEachFillPlace(float share, Vec2 offsetRange, const std::function<void(const FillPlace&)>& place,
                        const std::function<bool(Vec3)>& allowed = {});
  /// The place `along` metres down lane `w`, whose points `lane` are with their lengths in `_distances`; none on a
  /// crossroad or a crossing, or where `allowed` refuses.
  std::optional<FillPlace> PlaceOnLane(int w, const std::vector<Vec3>& lane, float along, Vec2 offset, int i, int count,
                                       const std::function<bool(Vec3)>& allowed) const;
  /// The same with a share of 1, dealing `templates` evenly over each lane's places.
  void ForEachDealtPlace(const std::vector<Prefab>& templates, Vec2 offsetRange,
                         const std::function<void(const Prefab&, const FillPlace&)>& place,
                         const std::function<bool(Vec3)>& allowed = {});
};

/// A road's lanes, which traffic cars drive.
class CarWalkPath : public WalkPath {
 public:
  float moveSpeed = 12;  ///< m/s
  float speadDecrease = 2, speadIncrease = 2;
  float distanceToCar = 10, distanceToSemaphore = 10;
  float nextPointThreshold = 3;
  float maxAngleToMoveBreak = 8;
  bool _ignorePeople = false;
  Ref<GameObject> forwardColliderParent;

  CarWalkPath() { pathType = PathType::VehiclePath; }

  /// Copies the traffic settings into a car.
  void CarInitialize(CarAIController& car);
  /// Lane-direction triggers along every lane.
  void AddForwardCollider();
  void CreateSpawnPoints() override;
  void SpawnOnePeople(int w, bool forward) override;
  void SpawnPeople() override { SpawnPeopleWhere({}); }
  /// The first fill, leaving out the places that `allowed` refuses.
  void SpawnPeopleWhere(const std::function<bool(Vec3)>& allowed);
  /// One car at a random place on a random lane that `allowed` accepts, if the first of `tries` draws finds one; true
  /// when it placed a car.
  bool SpawnOneWhere(const std::function<bool(Vec3)>& allowed, int tries);

  void Start() override;
  /// Its cars go back to the pool rather than down with it.
  void OnDestroying() override;

 private:
  /// A car from the pool or a new one, parented and placed on lane `w`.
  CarAIController* Place(Vec3 position, int w, int startIndex, bool forward);
};

/// A lane entry: it spawns one object whenever one has been queued and nothing is in its box.
class SpawnPoint : public ListedBehaviour<SpawnPoint>, public TriggerListener {
 public:
  int _insideObjectsCount = 0;
  Ref<WalkPath> _walkPath;
  bool _isForward = true;
  int _pathIndex = 0;
  bool isCar = false;
  std::deque<MovePathParams> _movePathQueue;
  float createCD = 0;  ///< s

  bool IsSpawnPointFree() const { return _insideObjectsCount == 0; }

  /// A spawn point of a vehicle lane, or of a pedestrian or rider lane, as a child of `path`.
  static SpawnPoint& CarCreate(WalkPath& path, int w, bool forward, Vec3 at, Vec3 toward);
  static SpawnPoint& PeopleCreate(WalkPath& path, int w, bool forward, Vec3 at, Vec3 toward);
  void AddToSpawnQuery(MovePathParams movePathParams) { _movePathQueue.push_back(movePathParams); }
  /// Takes a traffic car over onto this lane, where it stands.
  void InitOtherPathCar(MovePath& movePath);

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider&) override { ++_insideObjectsCount; }
  void OnTriggerExit(Collider&) override { _insideObjectsCount = std::max(0, _insideObjectsCount - 1); }

 private:
  static SpawnPoint& Create(WalkPath& path, int w, bool forward, Vec3 at, Vec3 toward, Vec3 box, float forwardShift);
};

/// Lane baking and lane classes as plain functions, for tests.
namespace lanes {
std::vector<bool> Directions(EnumDir direction, int count);
/// One line a lane, doubled at both ends.
std::vector<std::vector<Vec3>> Bake(const std::vector<Vec3>& control, int count, float spacing, float middle,
                                    bool loop);
CarPathType ClassOf(bool highway, int lane, int gridPoints);
/// Objects of the first fill: floor(length × density / minimal × share), none below 1.
int FillCount(float length, float density, float minimal, float share);
/// Template indexes for `count` objects, each of `templates` used about as often as the others, in a shuffled order.
std::vector<int> DealEvenly(int templates, int count, Random& random);
}  // namespace lanes

}  // namespace carbox
