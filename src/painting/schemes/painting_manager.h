#pragma once

#include "foundation/templates/singleton.h"
#include "vehicle/blueprint/blueprint_data.h"

namespace carbox {

class BaseCar;
struct Database;

/// Raised on the painting manager's object when the stored blueprint of the car on show needs a new car.
inline constexpr const char* kRecreateCarEvent = "RecreateCar";

/// Holds the catalogue, the blueprint store and the car on show.
class PaintingManager : public SingletonBehaviour<PaintingManager> {
 public:
  std::shared_ptr<Database> database;
  RuntimeDatabase runtimeDatabase;
  Ref<BaseCar> currentCar;

  /// Raises `kRecreateCarEvent`.
  void RequestRecreateCar();

  /// Logs the stored blueprint of the car on show.
  void DebugPrint() const;
  /// Builds the catalogue's `debugCombineData` and puts it on show.
  void SpawnDebugCar();
};

/// Which priced painting items the player has paid for, by the item's `ID`.
class CarPaintingDataManager {
 public:
  static bool GetItemIsUnlock(const std::string& itemKey);
  static void SetItemIsUnlock(const std::string& itemKey, bool value);
};

}  // namespace carbox
