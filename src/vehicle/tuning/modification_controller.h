#pragma once

#include "engine/core/game_object.h"
#include "vehicle/tuning/modification_data.h"

namespace carbox {

class VehicleController;

/// Loads a car's tuning, adds its refit parts, and writes the sum into the driving physics.
class ModificationController : public Component {
 public:
  ModificationRuntimeData data;          ///< the player's tuning; edit it, then ApplyChange
  ModificationRuntimeData upgradedData;  ///< the same with the parts added
  std::shared_ptr<const ModificationConfigData> configData;
  ModificationUpgrades upgradeDatas{};
  DriveMode driveMode = DriveMode::Simulator;

  void Awake() override;
  void Start() override { ApplyChange(); }

  /// Reads the stored tuning of this car model, or else the factory's.
  void Deserialize();
  void Serialize() const;

  void SetUpgradeData(const ModificationUpgrades& value) { upgradeDatas = value; }
  void ApplyUpgrade();
  /// May be called any number of times: it always starts afresh from `data`.
  void ApplyChange();

 private:
  std::string StoreKey() const;
  void ApplyDrivetrain(VehicleController& car) const;
  void ApplyWheel(VehicleController& car, int place) const;

  Ref<VehicleController> carController;
};

/// Puts the centre of mass of the body above it where a marker is.
class RigidBodyCenterOfMass : public Component {
 public:
  Ref<GameObject> centerOfMass;

  void Start() override;
};

}  // namespace carbox
