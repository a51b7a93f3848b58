#pragma once

#include <deque>

#include "foundation/math/interp_float.h"
#include "foundation/templates/singleton.h"
#include "vehicle/assembly/base_car.h"

namespace carbox {

/// A finished car that waits at the origin, frozen, to be put in its place.
class PaintWrapper {
 public:
  PaintWrapper(BaseCar& waitingCar, float seconds, Vec3 position, Quat rotation);

  /// True once the wait is over.
  bool Advance(float seconds);
  /// Releases the car, if it still exists.
  void Callback();

 private:
  Ref<BaseCar> car;
  MathUtil::InterpFloat timer;
  Pose pose;
};

/// Turns blueprints into cars.
///
/// Decals are projected in world space, so every car is built and painted at the origin. From there a queue releases
/// the cars to their places, one at a time.
class ItemCombineFactory : public SingletonSpawningBehaviour<ItemCombineFactory> {
 public:
  void Awake() override;
  void Update() override;

  /// Gives the car's root; none, and an error in the log, when the catalogue has no such car. With `setOptionData` the
  /// car is painted as `data` says, otherwise as its stored blueprint does.
  GameObject* Create(const BlueprintCombineData& data, bool isNetworked, Vec3 position, Quat rotation,
                     bool setOptionData);
  /// Assembles the bare body `go` of another player's car from the JSON that came with it. Whatever is wrong with
  /// that text is replaced by the factory's choice.
  GameObject& CreateRemote(GameObject& go, std::string_view initData);
  /// Completes a bare body as the factory car, where it stands.
  static void CreateStock(BaseCar& car);
  /// Binds the vehicle controller to the mounted wheels.
  static void OnCombineFinish(BaseCar& baseCar);

  /// These release a car without waiting for its turn.
  static void UpdateDecal(BaseCar& car);
  static void UpdateDecal(BaseCar& car, Vec3 position, Quat rotation);

 private:
  void Assemble(BaseCar& car, const BlueprintCombineData& data, Vec3 position, Quat rotation);

  std::deque<PaintWrapper> paintCarQueue;
  MathUtil::InterpFloat cdTimer;
};

/// Makes the body on its object a complete factory car, for scenes that build none from blueprints.
class StockCar : public Component {
  void Awake() override { ItemCombineFactory::CreateStock(*Object().Get<BaseCar>()); }
};

}  // namespace carbox
