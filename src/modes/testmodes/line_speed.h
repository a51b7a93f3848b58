#pragma once

#include "engine/core/resources.h"
#include "engine/physics/contacts.h"
#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"
#include "foundation/panels/base_panel.h"
#include "foundation/templates/singleton.h"

// The straight-line race: the player's car against the clock, or against an opponent in the next lane.
namespace carbox {

class LineSpeedFinishTrigger;
class Rigidbody;

/// Sets the race up and ends it once both lanes have a finish.
class LineSpeedModeController : public SingletonBehaviour<LineSpeedModeController> {
 public:
  Ref<GameObject> playerEndPoint, aiEndPoint;  ///< moved to the race's distance at the start
  Ref<LineSpeedFinishTrigger> playerFinishTrigger, aiFinishTrigger;
  Ref<GameObject> aiCreatePoint;
  std::vector<Prefab> aiList;              ///< one for each opponent after none, in the order of AIType
  std::vector<ui::Sprite> aiSpriteList;    ///< their pictures
  bool isFinish = false;
  bool haveAI = true;
  ui::Sprite aiSprite;
  Ref<GameObject> ai;  ///< the opponent on the track

  void CreateAI();
  void Init();
  void CheckFinishUpdate();

  void Awake() override;
  void Start() override { Init(); }
  void Update() override { CheckFinishUpdate(); }
};

/// The computer's racer: it waits for the green light, then gathers speed at a steady rate that nothing slows.
class LineSpeedAIController : public Component {
 public:
  float acceleration100kilometers = 3;  ///< s from 0 to 100 km/h, plus up to half a second
  float maxSpeed = 1000;                ///< km/h
  float speed = 0;                      ///< m/s
  Ref<Rigidbody> rig;
  /// Turned by the speed, about their own X.
  struct Wheel {
    Ref<GameObject> object;
    float radius = 0.3f;  ///< m
  };
  std::vector<Wheel> wheels;

  /// m/s².
  float acceleration() const { return 100 / (acceleration100kilometers * 3.6f); }
  void SpeedUpdate();

  void Awake() override;
  void FixedUpdate() override { SpeedUpdate(); }
  void Update() override;
};

/// The finish line of one lane.
class LineSpeedFinishTrigger : public Component, public TriggerListener {
 public:
  enum class CarControllerType { Player, AI };

  CarControllerType controllerType = CarControllerType::Player;
  bool isFinish = false;
  float finishTime = 0;  ///< s of the run

  void SetFinish();
  void OnTriggerEnter(Collider& other) override;
};

/// Both racers' times, and who won.
class PKResultPane : public Component {
 public:
  Ref<ui::Text> playerNameText, playerTimeText, aiNameText, aiTimeText;
  Ref<ui::Image> playerMark, aiMark;
  Ref<GameObject> playerWinMark, aiWinMark;

  void Show();
  void Init();
};

/// The time of a race without an opponent, and the best for that distance.
class PKSinglePane : public Component {
 public:
  Ref<ui::Image> playerMark;
  Ref<ui::Text> bestTimeText, currentTimeText;

  void Show();
  void Init();
};

/// The result of a race.
class PKOverPanel : public BasePanel {
 public:
  Ref<PKResultPane> pkResultPane;
  Ref<PKSinglePane> pkSinglePane;
  Ref<GameObject> replayButton;

  void Show(float delayTime = 0, Action action = {}) override;
  /// Keeps the player's time if it is the best for this distance, won or lost.
  void SaveResult();
  void ReplayButton();
  void MenuButton();
};

/// Whether the player takes the race: a tie is the player's.
bool PlayerWins(float playerTime, float aiTime);

}  // namespace carbox
