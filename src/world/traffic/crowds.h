#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/resources.h"

namespace carbox {

class ClipPlayer;

/// A person who stands about: every 3 to 5 s it changes to another of its animations.
class PeopleController : public Component {
 public:
  float timer = 0;  ///< s to the next change
  std::vector<std::string> animNames;

  void Tick();
  void SetAnimClip(const std::string& animName);
  /// Turns toward a point, keeping its own height.
  void SetTarget(Vec3 target);

  void Start() override { Tick(); }
  void Update() override;
};

/// What both crowd placers share: a surface on which people are placed at random free spots.
class StandingPeopleBase : public Component {
 public:
  Prefab planePrefab, circlePrefab;
  Ref<GameObject> surface;
  Vec2 planeSize{1, 1};
  std::vector<Prefab> peoplePrefabs;
  std::vector<Vec3> spawnPoints;
  int peopleCount = 0;
  bool isCircle = false;
  float circleDiametr = 1;
  Ref<GameObject> par;

  void SpawnRectangleSurface();
  void SpawnCircleSurface();
  /// Clears the placer and places `peopleCount` people.
  void PopulateButton();
  void RemoveButton();
  virtual void SpawnPeople(int _peopleCount) = 0;
  /// The surface's extent along x and z.
  Vec2 GetRealPlaneSize() const;

 protected:
  void SpawnSurface(const Prefab& prefab, bool circle);
  /// Places one person of a template at `spot`, snapped to the ground.
  GameObject& Place(const Prefab& prefab, Vec3 spot, std::vector<std::string> animNames);
  Vec3 SurfaceCentre() const;
  /// A random spot on the surface that `isFree` accepts, in up to ten tries; the zero vector when none is.
  Vec3 RandomSpot(bool circle, const std::function<bool(Vec3)>& isFree) const;
};

/// An audience that faces a stage or another target.
class StandingPeopleConcert : public StandingPeopleBase {
 public:
  Ref<GameObject> target;

  Vec3 RandomRectanglePosition();
  Vec3 RandomCirclePosition();
  bool IsRandomPositionFree(Vec3 pos) const;
  void SpawnPeople(int _peopleCount) override;
};

/// People standing alone, in pairs or in threes on a street or square.
class StandingPeopleStreet : public StandingPeopleBase {
 public:
  Vec3 RandomRectanglePosition(Vec3 helpPoint1 = kZero, Vec3 helpPoint2 = kZero);
  Vec3 RandomCirclePosition(Vec3 helpPoint1 = kZero, Vec3 helpPoint2 = kZero);
  bool IsRandomPositionFree(Vec3 pos, Vec3 helpPoint1, Vec3 helpPoint2) const;
  void SpawnPeople(int _peopleCount) override;

 private:
  Vec3 RandomPosition(Vec3 helpPoint1, Vec3 helpPoint2);
  /// A group member near `centre`, clear of the others; none after ten draws.
  std::optional<Vec3> Member(Vec3 centre, Vec3 helpPoint1, Vec3 helpPoint2);
};

/// A scene-building tool that makes crowd placers.
class CrowdPlacementManager : public Component {
 public:
  Prefab planePrefab, circlePrefab, pointPrefab, crossroadPrefab, trafficLightPrefab;
  bool isConcert = false, isStreet = false;

  StandingPeopleConcert& Concert(Vec3 pos);
  StandingPeopleStreet& Street(Vec3 pos);
};

/// How a street crowd of `count` splits into threes, pairs and singles, from two draws in [0, 1).
struct CrowdGroups {
  int threes, pairs, singles;
};
CrowdGroups GroupsFor(int count, float drawThrees, float drawPairs);

}  // namespace carbox
