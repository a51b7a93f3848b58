#pragma once

#include "foundation/templates/singleton.h"

namespace carbox {

class BaseCar;
class CarData;
struct BlueprintRuntimeData;

/// Builds the player's car in a scene, and builds it again when the workshop has changed its blueprint. It shares an
/// object with the PaintingManager, on which that request is raised.
class PaintingCarCreater : public SingletonBehaviour<PaintingCarCreater> {
 public:
  std::shared_ptr<CarData> debugCarData;  ///< stands in when no car is current
  // Where the car and its wheels last stood in the menu: they are held there while it is painted.
  Vec3 carPosition;
  std::vector<Vec3> wheelsPosition;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override { PositionUpdate(); }

  /// Replaces the car built before by one in the selected painting scheme. None when it cannot be built.
  GameObject* CreateCar(CarData& carData, bool isNetworked, Vec3 position, Quat rotation);
  /// The same for the current car.
  GameObject* CreateCar(bool isNetworked, Vec3 position, Quat rotation);
  /// Replaces the car on show by one built from its stored blueprint.
  void RecreateCar();
  void RecreateCarDelay(float delayTime);

  void ReflashWheelPosition();
  void PositionUpdate();

 private:
  void EnsureCurrentCarData();
  GameObject* Build(const BlueprintRuntimeData& blueprint, bool isNetworked, Vec3 position, Quat rotation);

  Ref<BaseCar> currentCar;
};

}  // namespace carbox
