#pragma once

#include "engine/core/game_object.h"
#include "vehicle/damage/car_part_type.h"

namespace carbox {

class DetachablePart;
class VehicleController;
class VehicleEngine;
class WheelDamagePart;

/// Reads a car's health, each figure in 0..1, from the damage that it has taken. What a car lacks counts as intact.
class CarDamageController : public Component {
 public:
  Ref<VehicleEngine> engine;
  float wheelWeight = 1, detachableHealthWeight = 20, motorWeight = 5;  ///< in the total

  /// The engine's may be negative.
  float GetPartHealth(CarPartType partType) const;
  /// By WheelPlace.
  float WheelHealth(int wheelID) const;
  float DetachableHealth() const;
  float TotalHealthValue() const;
  float DamageScore() const { return (1 - TotalHealthValue()) * 1000; }
  /// The engine is wrecked.
  bool IsDestroy() const;

  void Awake() override;
  void Start() override;

 private:
  static constexpr int kWheels = 4;

  Ref<VehicleController> carController;
  std::vector<Ref<DetachablePart>> detachablePartList;
  std::vector<Ref<DetachablePart>> carBodyList, carFrontList, carLeftDoorList, carRightDoorList;
};

}  // namespace carbox
