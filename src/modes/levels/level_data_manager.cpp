/*
 * Numbers and links the levels of the two grids when the catalogue wakes, hands out lists by type,
 * and picks the place where a player starts.
 */
#include "modes/levels/level_data_manager.h"

#include "engine/core/log.h"
#include "engine/net/room_client.h"
#include "services/analytics/kv_analyst.h"

namespace carbox {

int LevelDataManager::TestModeEnergyCost() { return KVAnalyst::GetIntValue("TestModeEnergyCost", 2); }

void LevelDataManager::Awake() {
  SingletonBehaviour::Awake();
  InitLevel();
}

void LevelDataManager::InitLevel() {
  // The order of the list sets the numbers that the stage and the passed count rely on. Three
  // levels become 1, 2 and 3, and the last gets no next level.
  for (const Levels* list : {&parkingLevelDataList, &timeLevelDataList}) {
    for (size_t i = 0; i < list->size(); ++i) {
      (*list)[i]->levelNumberID = static_cast<int>(i) + 1;
      if (i + 1 < list->size()) (*list)[i]->nextLevelData = (*list)[i + 1];
    }
  }
}

LevelDataManager::Levels LevelDataManager::GetLevelDataList(LevelType levelType) const {
  if (levelType == LevelType::Time) return timeLevelDataList;
  return levelType == LevelType::Parking ? parkingLevelDataList : Levels();
}

LevelDataManager::Levels LevelDataManager::GetTestDataList(TestModeType testType) const {
  // Filtering works on a copy, so the catalogue keeps all its tests; the levels themselves are
  // shared.
  Levels tests = testLevelDataList;
  std::erase_if(tests, [&](const LevelDataPtr& level) { return level->testType != testType; });
  return tests;
}

GameObject* LevelUnitController::SpawnPoint() const {
  GameObject* start = spawnPoint.Get();
  // Actors count from 1. With four points, actors 1 and 5 both take the first. Adding count before
  // the second remainder keeps the index from going negative: actor 0 would give -1, then 3.
  if (const int count = static_cast<int>(spawnPointList.size()); net::Rooms().InRoom() && count > 0)
    start = spawnPointList[((net::Rooms().LocalActor() - 1) % count + count) % count].Get();
  if (!start) Log::Error("关卡 {} 没有出生点", Object().Name());
  return start;
}

}  // namespace carbox
