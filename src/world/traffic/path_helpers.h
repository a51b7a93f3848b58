#pragma once

#include "engine/core/game_object.h"
#include "foundation/templates/listed_behaviour.h"

namespace carbox {

class CarWalkPath;
class WalkPath;

/// Starts a path's population when the player's car comes within `createDistance` of the path's parent, and removes
/// it beyond `removeDistance`; without a player's car it starts at once. A path that starts once the scene is under
/// way places its first ones out of the player's sight.
template <class Self>
class PathStarter : public ListedBehaviour<Self> {
 public:
  bool isCreate = false;
  float createDistance = 500, removeDistance = 600;  ///< m

  void Start() override;
  void Update() override;

 protected:
  /// The path, fetched when missing.
  virtual WalkPath* Path() = 0;
  virtual Routine Create() = 0;
  virtual void Remove() = 0;
  /// Whether what is placed now belongs to the scene's opening, which the player sees appear whole.
  bool InOpening() const;

 private:
  Routine Bake();
  bool baked = false;
  double startedAt = 0;  ///< s of game time
};

/// Starts and removes a vehicle path's traffic.
class CarWalkPathHelper : public PathStarter<CarWalkPathHelper> {
 public:
  bool checkDirection = true;  ///< also build the lane-direction triggers
  Ref<CarWalkPath> walkPath;

  Routine CreateCar();
  void DestoryCar();

 protected:
  WalkPath* Path() override;
  Routine Create() override { return CreateCar(); }
  void Remove() override { DestoryCar(); }
};

/// Starts and removes a pedestrian path's people. One that starts on the way places nobody within `hiddenWithin` of
/// the car.
class PeoplePathHelper : public PathStarter<PeoplePathHelper> {
 public:
  Ref<WalkPath> walkPath;
  float hiddenWithin = 100;  ///< m, beyond the distance at which people are drawn

  PeoplePathHelper() { createDistance = 250, removeDistance = 300; }
  Routine CreatePeople();
  void DestoryPeople();

 protected:
  WalkPath* Path() override;
  Routine Create() override { return CreatePeople(); }
  void Remove() override { DestoryPeople(); }
};

/// Holders for the paths and lights of a scene being built.
class TrafficCreateHelper : public Component {
 public:
  GameObject& vehicleParent() { return Holder(vp, "VehiclePaths"); }
  GameObject& peopleParent() { return Holder(pp, "PeoplePaths"); }
  GameObject& semaphoreLightParent() { return Holder(sl, "SemaphoreLights"); }

 private:
  GameObject& Holder(Ref<GameObject>& holder, const char* name) {
    if (!holder) holder = Object().AddChild(name);
    return *holder;
  }
  Ref<GameObject> vp, pp, sl;
};

/// A box along one lane segment that tells which way traffic runs there.
class TrafficLineChecker : public Component {
 public:
  Ref<CarWalkPath> carWalkPath;
  int wIndex = 0, pIndex = 0;

  bool IsSameForward(Vec3 forward) const;
  Vec3 ForwardCenterPoint(Vec3 point) const;
};

}  // namespace carbox
