#pragma once

#include "engine/physics/contacts.h"
#include "foundation/panels/base_panel.h"

// The pieces that a crash course is built of: zones that push the car to the test speed, obstacles, moving targets,
// the slow motion at the moment of impact, and the finish.
namespace carbox {

class Rigidbody;

/// Whether a collider is part of the player's car: its root is the car.
bool IsPlayerCar(const Collider& collider);

/// A trigger that acts once a physics step while the player's car stays inside it.
class CarTriggerBase : public Component, public TriggerListener {
 public:
  bool playerIsStay = false;  ///< consumed by the next step

  virtual void PlayerInUpdate() {}

  void FixedUpdate() override;
  void OnTriggerStay(Collider& other) override;
};

/// Pushes the car straight along the zone's forward axis up to a speed, and keeps it from turning.
class CarTriggerSpeed : public CarTriggerBase {
 public:
  float targetSpeed = 64;    ///< km/h; a crash test uses its test speed
  float acceleration = 20;   ///< m/s²

  float secondSpeed() const { return targetSpeed / 3.6f; }

  void Start() override;
  void PlayerInUpdate() override;
};

/// Slows time for a few real seconds once the car, or a moving target, arrives; then shows the result.
class CarTriggerTimeScale : public Component, public TriggerListener {
 public:
  enum class CarType { Player, MoveObject };

  CarType carType = CarType::Player;
  float timeScale = 0.1f;
  float keepTime = 5;  ///< real seconds
  bool isStart = false;

  void StartTimeScale();
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine SlowMotion();
};

/// The end of a course: it sets the camera and the controls for watching, and can end the test once the car stands.
class CarTirggerController : public Component, public TriggerListener {
 public:
  bool hideControllerUI = true;
  bool stopFinish = false;  ///< show the result once the car has stopped
  bool tpsRotationSet = false;
  float tpsRotationDamping = 0;
  bool orbitLimit = false;
  float minOrbitY = -20, maxOrbitY = 80;  ///< degrees, eased toward after the finish
  /// Swing the view round the car after the finish, so that the impact is seen from beside or ahead of it. It turns
  /// in real time, and so goes on through the slow motion.
  bool viewTurn = false;
  float viewYaw = 0;          ///< degrees round from behind the car; to its left when positive
  float viewTurnRate = 1.2f;  ///< the share of the way left that it turns in a second, roughly
  bool isFinish = false;

  void DoSetting();
  void OnTriggerEnter(Collider& other) override;
  void Update() override;

 private:
  bool viewTurned = false;  ///< after which the player may look round as they like
};

/// A target that drives straight ahead at a speed until it stops.
class MoveBodyController : public Component, public CollisionListener {
 public:
  enum class StopType { Player, TimeSlow };

  float targetSpeed = 64;  ///< km/h; a crash test uses its test speed
  float delayTime = 0;     ///< s of game time before it sets off
  StopType stopType = StopType::Player;
  Ref<Rigidbody> rig;
  bool isStop = false;

  float secondSpeed() const { return targetSpeed / 3.6f; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
};

/// An obstacle with a variant for a full, a medium and a small overlap with the car.
class OverlapObjectController : public Component {
 public:
  std::array<Ref<GameObject>, 3> hitObjects;

  /// The variant's index for an overlap.
  static int VariantFor(float overlap);
  void Init();

  void Start() override { Init(); }
};

/// Loose obstacles set out along a course, of which the test's obstacle setting shows as many as it asks.
class ObstacleGroupController : public Component {
 public:
  std::vector<Ref<GameObject>> obstacles;  ///< in the order in which they are shown

  void Init();

  void Start() override { Init(); }
};

/// One figure of a test's result.
struct TestFigure {
  std::string caption, value;
};

/// The result of a crash or climb test: what it measured, and the settings that it ran with.
class CrashOverPanel : public BasePanel {
 public:
  struct FigureTile {
    Ref<GameObject> tile;
    Ref<ui::Text> caption, value;
  };

  Ref<GameObject> replayButton;
  Ref<ui::Text> titleText, kindText, noteText;
  std::array<FigureTile, 3> figureTiles;
  Ref<ui::RectTransform> pane;      ///< the part that covers the view
  std::vector<TestFigure> figures;  ///< shown in the tiles, the first ones only

  /// At once, without a fade.
  void Show(float delayTime = 0, Action action = {}) override;
  /// Keeps the circled car in the room that the pane leaves.
  void LateUpdate() override;
  void ReplayButton();
  void MenuButton();
};

/// Shows the test's result, unless it is showing already, and clears the screen for it.
void ShowCrashResult(std::vector<TestFigure> figures);
/// What a crash measures: the speed that it was run at, and what the car took.
std::vector<TestFigure> CrashFigures();
/// The settings that the current test level offers, as they stood: "重叠率 50%  ·  假人 2 个".
std::string TestSettingsNote();

}  // namespace carbox
