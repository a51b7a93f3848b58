#pragma once

#include "foundation/templates/singleton.h"

namespace carbox {

class DriftScorer;
class ModificationController;
class PlayerPoint;
class Rigidbody;
class VehicleController;
class VehiclePhysicDamage;

/// On the root of every player's car; the instance is the one that the local player drives. It ends the run when that
/// car is wrecked, and keeps it still in the menu.
class PlayerController : public SingletonBehaviour<PlayerController> {
 public:
  Ref<Rigidbody> rigid;
  Ref<VehicleController> carController;
  Ref<VehiclePhysicDamage> vehicleDamage;
  Ref<ModificationController> modificationController;
  Ref<DriftScorer> driftScorer;
  Ref<PlayerPoint> playerPoint;
  bool IsDestroy = false;  ///< the engine is wrecked
  float destroyTime = 0;   ///< s since then

  void Awake() override;
  void Start() override { StartRoutine(PrepareForLevel()); }
  void Update() override;

  /// Km/h.
  float CarSpeed() const;
  int WheelGroundedCount() const { return 4; }
  /// In the order of the controller's wheel list.
  std::vector<GameObject*> WheelModels() const;

  /// The car can still settle on its springs.
  void SetFreezeXZPos();
  void SetFreezeYPos();
  void UnlockFreeze();
  void SetEngine(bool isOpen);
  void StopCar();
  /// Puts the wheels where the car creator last saw them.
  void ReflashWheelPosition();

 private:
  Routine PrepareForLevel();
  void WatchForWreck();
  void KeepStillInMenu();
};

}  // namespace carbox
