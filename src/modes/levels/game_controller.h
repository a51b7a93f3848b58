#pragma once

#include "foundation/templates/singleton.h"
#include "modes/levels/level_data.h"

namespace carbox {

/// Runs one level: builds it and the player's car, keeps the clocks and the score, and ends the run.
class GameController : public SingletonBehaviour<GameController> {
 public:
  /// Why the last run failed.
  static inline GameFailType failType = GameFailType::Time;
  /// A pause is Time::kPausedScale.
  static void SetTimeScale(float timeScale);
  /// Pays, and reloads the scene after `delayTime` real seconds. False when nothing was paid: energy is short, or the
  /// scene is already on its way out.
  static bool ReplayGame(float delayTime, int energyCost);
  /// A replay has been paid for, or another scene is on its way: a further tap on replay is the same tap again.
  static bool IsLeaving();

  LevelDataPtr levelData;  ///< the scene's own is played only when the menu has chosen none
  Prefab carPrefab;        ///< only for a scene without a car creator

  // ---- The run. Times are seconds of scaled time.

  float gameTotalTime = 200;  ///< what the level allows
  float gameAddTime = 0;      ///< what revives have added
  float gameTime = 0;         ///< since the green light
  float gamePlayTime = 0;     ///< since the car appeared
  float gameScore = 0;
  int hitTimes = 0;
  bool gameStart = false;  ///< the light has gone green
  bool isFinish = false;   ///< the run has ended or failed, and the clocks stand still
  bool isWin = false;

  /// Never negative, and a constant on levels without a clock.
  float gameRemainTime() const;
  /// Whether the run, as it stands, meets the level's cup challenge.
  bool CheckAchievementFinish() const;

  /// Counts a damaging hit against the cup.
  void HitDamage();
  /// Stops the run and offers a revive.
  void GameFail(GameFailType reason);
  /// Takes up a failed run again, repaired or with more time.
  void CarRelive();
  /// Ends the run with the result panel. Only parking and timed levels can be lost.
  void GameOver(bool won);
  /// Puts the car on the last checkpoint passed, or on the start.
  void ResetPosition();
  /// ReplayGame without the charge.
  void ToReplayGame(float delayTime);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  static float FreeAdCDTime();
  void CreateLevel();
  void CreateCar();
  void InitLevel();
  void CountDownToAdvert(float carSpeed);
  bool CanEnd() const { return levelData && levelData->CanGameOver() && !isFinish; }

  float freeADCD = 0;  ///< s until free roam shows its next advert
  bool replayPending = false;
};

/// Loads a level and the current car without the run loop, for test scenes.
class GameConrollerTest : public Component {
 public:
  LevelDataPtr levelData;

  void Awake() override;
  void Start() override;
};

}  // namespace carbox
