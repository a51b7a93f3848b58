#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/ui/sprite.h"
#include "modes/levels/level_types.h"
#include "modes/testmodes/car_test_config.h"

namespace carbox {

/// A level's cup challenge.
struct AchievementUnit {
  AchievementType achievementType = AchievementType::NoHit;
  float needValue = 1;  ///< the number of hits to stay under, or the seconds to have left

  std::string describe() const;
  bool IsMet(int hitTimes, float secondsLeft) const;

  void Fields(auto& field) {
    field.Required("achievementType", achievementType);
    field.Required("needValue", needValue);
  }
};

/// How a level is presented. The pictures are icon names or paths under assets/.
struct LevelInfo {
  std::string levelName;
  std::string levelSprite, levelSpriteSelect;
  ui::Sprite picture;  ///< the card's picture when the file names none, drawn from the level's course

  void Fields(auto& field) {
    field("levelName", levelName);
    field("levelSprite", levelSprite);
    field("levelSpriteSelect", levelSpriteSelect);
  }
};

/// One level: its rules and rewards, what follows from them, and the player's stored results in it.
struct LevelData {
  std::string name;  ///< of its file
  LevelType levelType = LevelType::Parking;
  TestModeType testType = TestModeType::Crash;  ///< only for CrashTest levels
  LevelInfo levelInfo;
  std::vector<TestValueType> testValueTypeList;
  int unlockNeedCarCount = 0;
  float gameTime = 60;     ///< s
  int moneyReward = 5000;  ///< on a drift level, for each point
  int cupKeyReward = 3;
  std::optional<carbox::AchievementUnit> achievementUnit;  ///< none takes the usual one of the level's type

  // The catalogue sets these, for parking and timed levels.
  int levelNumberID = 0;  ///< from 1
  std::shared_ptr<LevelData> nextLevelData;

  void Fields(auto& field) {
    field.Required("levelType", levelType);
    field("testType", testType);
    field("levelInfo", levelInfo);
    field("testValueTypeList", testValueTypeList);
    field("unlockNeedCarCount", unlockNeedCarCount);
    field("gameTime", gameTime);
    field("moneyReward", moneyReward);
    field("cupKeyReward", cupKeyReward);
    field("achievementUnit", achievementUnit);
  }

  std::string levelID() const;
  /// "Levels/Parking/" and so on; the level's template is registered there under its id.
  std::string resourcesPath() const;
  Prefab prefab() const { return Resources::FindPrefab(resourcesPath() + levelID()); }
  SceneType sceneType() const;

  int UnlockNeedCarCountOnline() const;
  /// Whether the player owns too few cars for it.
  bool levelIsLock() const;
  std::string lockDescribe() const;
  LevelStage levelStage() const;
  /// Records the level as passed.
  void SetFinish() const;

  bool IsChallengeLevel() const { return levelType == LevelType::Parking || levelType == LevelType::Time; }
  /// Whether it has start lights and a clock.
  bool UseTime() const;
  /// Whether the run loop may end it.
  bool CanGameOver() const { return levelType != LevelType::FreeOnline && levelType != LevelType::CrashTest; }
  LevelResultType levelResultType() const;
  /// None for a level without a cup.
  std::optional<carbox::AchievementUnit> AchievementUnit() const {
    return achievementUnit ? achievementUnit : CreateAchievement();
  }

  bool HaveResult() const;
  std::string BestTimeKey() const;
  /// The largest float when there is none.
  float BestTime() const;
  void SetBestTime(float value) const;
  int BestScore() const;
  void SetBestScore(int value) const;
  bool CupHaveGet() const;
  void SetCupHaveGet(bool value) const;

 private:
  std::optional<carbox::AchievementUnit> CreateAchievement() const;
  bool IsRace() const { return levelType == LevelType::CrashTest && testType == TestModeType::LineSpeed; }
};

using LevelDataPtr = std::shared_ptr<LevelData>;

}  // namespace carbox
