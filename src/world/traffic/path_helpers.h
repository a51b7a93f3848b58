#pragma once

#include "engine/core/game_object.h"
#include "foundation/templates/listed_behaviour.h"

namespace carbox {

class CarWalkPath;
class WalkPath;

/// Starts a vehicle path's traffic when the player's car comes within 500 m of the path's parent, and removes it
/// beyond 600 m. A path that starts once the scene is under way keeps its first cars out of the player's sight.
class CarWalkPathHelper : public ListedBehaviour<CarWalkPathHelper> {
 public:
  bool checkDirection = true;  ///< also build the lane-direction triggers
  Ref<CarWalkPath> walkPath;
  bool isCreate = false;
  float createDistance = 500, removeDistance = 600;  ///< m

  Routine CreateCar();
  void DestoryCar();

  void Start() override;
  void Update() override;

 private:
  Routine Bake();
  bool baked = false;
  double startedAt = 0;  ///< s of game time
};

/// Starts a pedestrian path's people near the player's car and removes them farther away. A path that starts once the
/// scene is under way places nobody within `hiddenWithin` of the car, where someone could be seen to appear.
class PeoplePathHelper : public Component {
 public:
  Ref<WalkPath> walkPath;
  bool isCreate = false;
  float createDistance = 250, removeDistance = 300;  ///< m
  float hiddenWithin = 100;                          ///< m, beyond the distance at which people are drawn

  Routine CreatePeople();
  void DestoryPeople();

  void Start() override;
  void Update() override;

 private:
  Routine Bake();
  bool baked = false;
  double startedAt = 0;  ///< s of game time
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
