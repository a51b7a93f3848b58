#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/driving/stability.h"
#include "engine/driving/tyre.h"

namespace carbox {

class DriveCamera;
class VehicleController;

enum class MobileController { TouchScreen, Gyro, SteeringWheel };

/// A way for cars to handle: their tyres and their aids.
struct BehaviorPreset {
  std::string name;
  FrictionCurve forwardFriction, sidewaysFriction;
  float rearSlipScale = 1;  ///< below 1 the rear tyres bite sooner than the front, which steadies the car
  DrivingAids aids;

  void Fields(auto& field) {
    field.Required("name", name);
    field("forwardFriction", forwardFriction);
    field("sidewaysFriction", sidewaysFriction);
    field("rearSlipScale", rearSlipScale);
    field("aids", aids);
  }
};

/// What all cars share for the run, from assets/driving/settings.json.
class DrivingSettings {
 public:
  DrivingSettings();
  static DrivingSettings& Instance();

  MobileController mobileController = MobileController::TouchScreen;
  int vehicleLayer = 9;                   ///< the layer that the cars are kept on
  LayerMask damageMask = kAllLayers;      ///< the layers whose colliders dent a car
  std::vector<BehaviorPreset> behaviors;  ///< Simulator, Racing, Drift

  int BehaviorIndex() const { return behaviorIndex; }
  /// Applies a preset to every car, now and when one is made. An unknown index does nothing.
  void SetBehavior(int index);

 private:
  int behaviorIndex = 0;
};

/// The scene's record of the car that the player drives and the camera that watches it. Each reads as none once gone.
class ActiveVehicle {
 public:
  static VehicleController* Player();
  /// The active camera follows the player's car unless it has been given another target.
  static void RegisterPlayer(VehicleController* vehicle);
  static DriveCamera* PlayerCamera();
  static void RegisterCamera(DriveCamera* camera);
};

}  // namespace carbox
