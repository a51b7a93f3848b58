#pragma once

#include "foundation/templates/singleton.h"
#include "modes/levels/level_data.h"

namespace carbox {

/// The catalogue of levels, in the menu scene.
class LevelDataManager : public SingletonBehaviour<LevelDataManager> {
 public:
  using Levels = std::vector<LevelDataPtr>;

  /// Carries the chosen level into the game scene. None until one has been chosen, and never cleared.
  static inline LevelDataPtr currentLevelData;
  static bool CurrentLevelIs(LevelType type) { return currentLevelData && currentLevelData->levelType == type; }
  /// What starting or replaying a test costs.
  static int TestModeEnergyCost();

  Levels parkingLevelDataList, timeLevelDataList;  ///< in the order of the grid
  Levels testLevelDataList;
  LevelDataPtr freeLevelData, driftLevelData, freeOnlineLevelData, duiduiLevelData;

  /// Empty for the types that have no grid.
  Levels GetLevelDataList(LevelType levelType) const;
  Levels GetTestDataList(TestModeType testType) const;

  void Awake() override;

 private:
  void InitLevel();
};

/// The root of a level's template: where the player starts.
class LevelUnitController : public SingletonBehaviour<LevelUnitController> {
 public:
  Ref<GameObject> spawnPoint;
  std::vector<Ref<GameObject>> spawnPointList;  ///< for an online room, whose players take them in turn

  /// None, with an error in the log, when the level lacks one.
  GameObject* SpawnPoint() const;
};

}  // namespace carbox
