#pragma once

#include "engine/math/color.h"
#include "engine/ui/fwd.h"
#include "foundation/templates/singleton.h"

// The HUD's small panes. Each hides itself at its start unless the current level needs it.
namespace carbox {

class TestScorePane;

/// The time left or, in a race, the time taken.
class GameTimePane : public SingletonBehaviour<GameTimePane> {
 public:
  Ref<ui::Text> timeText;
  Ref<ui::Image> bgImage;
  Color raceColor;   ///< of the background
  Color hurryColor;  ///< of the text, in the last seconds

  void Start() override;
  void Update() override;
};

class GameScorePane : public SingletonBehaviour<GameScorePane> {
 public:
  Ref<ui::Text> scoreText;

  void Start() override;
  void Update() override;
};

/// The open drift combo.
class DriftScorePane : public SingletonBehaviour<DriftScorePane> {
 public:
  Ref<ui::CanvasGroup> scoreCanvasGroup;
  Ref<ui::Text> scoreText, multiperText;
  Ref<ui::Image> pregrassBar;

  void Start() override;
  void Update() override;
};

/// The cup challenge, which is stamped as missed once it can no longer be met.
class LevelAchievementPane : public SingletonBehaviour<LevelAchievementPane> {
 public:
  Ref<ui::Text> showText;
  Ref<ui::Image> failImage;

  void CheckResult();
  void ShowFailMark();

  void Start() override;
  void Update() override { CheckResult(); }

 private:
  bool isFail = false;
};

/// How many of free roam's keys have been found.
class FreeKeyPane : public SingletonBehaviour<FreeKeyPane> {
 public:
  Ref<ui::Text> showText;

  void Start() override;
  void Update() override;
};

/// Holds the panes, and wakes them so that each can decide for itself.
class GameInfoShowPane : public Component {
 public:
  Ref<GameTimePane> timePane;
  Ref<GameScorePane> scorePane;
  Ref<LevelAchievementPane> levelAchievementPane;
  Ref<FreeKeyPane> freeKeyPane;
  Ref<DriftScorePane> driftScorePane;
  Ref<TestScorePane> testScorePane;  ///< starts hidden; the climb test shows it

  void Awake() override;
};

}  // namespace carbox
