/*
 * Takes a crash course from its triggers to its result. Zones push the car to the test speed,
 * targets may drive at the same speed, and an arrival starts a slow motion that ends in
 * ShowCrashResult. The finish zone adjusts the view and may show the result itself once the car
 * stands. Both routes can run in one test, so ShowCrashResult keeps the figures of whichever comes
 * first. Speeds are read from CarTestConfig in Start and obstacles in Init, so later changes to
 * the settings do not reach a running course.
 */
#include "modes/testmodes/crash_course.h"

#include "engine/core/time.h"
#include "engine/driving/drive_camera.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/canvas/game_canvas.h"
#include "foundation/canvas/menu_canvas.h"
#include "foundation/flow/game_scene_manager.h"
#include "foundation/panels/game_panel.h"
#include "modes/levels/game_controller.h"
#include "modes/levels/hud/start_time_pane.h"
#include "modes/levels/level_data_manager.h"
#include "modes/levels/level_start.h"
#include "modes/levels/results/over_panel.h"
#include "modes/testmodes/car_test_config.h"
#include "modes/testmodes/car_test_panel.h"
#include "vehicle/camera/player_camera_controller.h"
#include "vehicle/damage/car_damage_controller.h"
#include "vehicle/damage/vehicle_physic_damage.h"
#include "vehicle/player/player_controller.h"

namespace carbox {
namespace {

bool InCrashTest() { return LevelDataManager::CurrentLevelIs(LevelType::CrashTest); }

DriveCamera* DrivingCamera() {
  PlayerCameraController* rig = PlayerCameraController::Instance();
  return rig ? rig->driveCamera.Get() : nullptr;
}

}  // namespace

bool IsPlayerCar(const Collider& collider) {
  const PlayerController* player = PlayerController::Instance();
  // Comparing the root's address accepts a collider at any depth of the car. Without a player
  // nothing matches.
  return player && &collider.Object().Root() == &player->Object();
}

void CarTriggerBase::OnTriggerStay(Collider& other) {
  if (IsPlayerCar(other)) playerIsStay = true;
}

void CarTriggerBase::FixedUpdate() {
  // Several colliders of the car may each report a stay, but the flag folds them into one call.
  // Clearing it here ends the push as soon as no stay renews it.
  if (std::exchange(playerIsStay, false)) PlayerInUpdate();
}

void CarTriggerSpeed::Start() {
  // In a crash test the value set on the zone is replaced: a speedScaler of 1.5 gives 96 km/h.
  if (InCrashTest()) targetSpeed = CarTestConfig::testSpeed();
}

void CarTriggerSpeed::PlayerInUpdate() {
  const PlayerController* player = PlayerController::Instance();
  Rigidbody* car = player ? player->rigid.Get() : nullptr;
  if (!car) return;
  // Multiplying by the mass gives cars of different weight the same acceleration. At 64 km/h the
  // limit is about 17.8 m/s; above it the push stops, but nothing brakes the car.
  if (Length(car->Velocity()) < secondSpeed()) car->AddForce(Object().Forward() * (car->Mass() * acceleration));
  // The spin is cleared even at full speed, so the car stays straight for as long as it is in the
  // zone.
  car->SetAngularVelocity(kZero);
}

// A zone that a target carries ahead of it is not the target's arrival.
void CarTriggerTimeScale::OnTriggerEnter(Collider& other) {
  const bool fires = carType == CarType::Player
                         ? IsPlayerCar(other)
                         : !other.IsTrigger() && other.Object().GetInParent<MoveBodyController>() != nullptr;
  if (fires) StartTimeScale();
}

void CarTriggerTimeScale::StartTimeScale() {
  // The exchange lets one arrival through, so further colliders do not start a second slow motion.
  if (std::exchange(isStart, true)) return;
  StartRoutine(SlowMotion());
}

// The scale is set again every frame, so that nothing else speeds the impact up while it is watched.
Routine CarTriggerTimeScale::SlowMotion() {
  // Real time is counted because game time is slowed too: with the defaults the 5 seconds watched
  // are only about 0.5 seconds of game time.
  for (float t = 0; t < keepTime; t += Time::RealDelta()) {
    GameController::SetTimeScale(timeScale);
    co_await EndOfFrame();
  }
  // Normal speed returns before the result is shown, and the figures are taken only now, so they
  // include damage done during the slow motion.
  GameController::SetTimeScale(1);
  ShowCrashResult(CrashFigures());
}

void CarTirggerController::OnTriggerEnter(Collider& other) {
  // isFinish stays set, so driving through again does not reset the view. It also switches on the
  // work in Update.
  if (isFinish || !IsPlayerCar(other)) return;
  isFinish = true;
  DoSetting();
}

void CarTirggerController::DoSetting() {
  if (DriveCamera* camera = DrivingCamera(); camera && tpsRotationSet) camera->TPSRotationDamping = tpsRotationDamping;
  if (GamePanel* hud = GamePanel::Current(); hud && hideControllerUI && hud->hugPane) hud->hugPane->SetActive(false);
}

void CarTirggerController::Update() {
  if (!isFinish) return;
  const PlayerController* player = PlayerController::Instance();
  // This holds on each frame while the car stands; ShowCrashResult keeps the first figures when it
  // is called again.
  if (stopFinish && player && player->CarSpeed() <= 0.5f) ShowCrashResult(CrashFigures());
  DriveCamera* camera = DrivingCamera();
  if (camera && orbitLimit) {
    // The share applies to the distance still left, so the limits ease in: at 60 frames a second
    // it is 0.05 of the gap each frame.
    const float share = 3 * Time::Delta();
    camera->minOrbitY = Lerp(camera->minOrbitY, minOrbitY, share);
    camera->maxOrbitY = Lerp(camera->maxOrbitY, maxOrbitY, share);
  }
  if (camera && viewTurn && !viewTurned) {
    const float yaw = LerpAngle(camera->orbitX, viewYaw, Damping(viewTurnRate, Time::RealDelta()));
    camera->SetOrbit(yaw, camera->orbitY);
    // The turn slows as it nears viewYaw, so it counts as done within half a degree. The flag then
    // stops the camera from being pulled back.
    viewTurned = std::abs(DeltaAngle(yaw, viewYaw)) < 0.5f;
  }
}

void MoveBodyController::Awake() { rig = Object().Get<Rigidbody>(); }

void MoveBodyController::Start() {
  if (InCrashTest()) targetSpeed = CarTestConfig::testSpeed();
}

// The pause that opens a crash test must not stop the target; the slow motion does. Its delay counts from the
// player's start, as the car settles at full speed before that pause holds.
void MoveBodyController::Update() {
  const GamePanel* hud = GamePanel::Current();
  const bool waiting = hud && hud->startWaitPane && hud->startWaitPane->Object().ActiveInHierarchy();
  if (!waiting) delayTime -= Time::Delta();
  // The waiting check below must come last, so that it overrules a lowered time scale during the
  // opening pause. After the pause, a stop lasts even when the scale returns to 1.
  if (Time::Scale() < 1) isStop = true;
  if (waiting) isStop = false;
}

void MoveBodyController::FixedUpdate() {
  // A stopped target is no longer given a velocity but is not braked either; the physics carries
  // it on from there.
  if (isStop || delayTime > 0 || !rig) return;
  rig->SetVelocity(Object().Forward() * secondSpeed());
}

void MoveBodyController::OnCollisionEnter(const Collision& collision) {
  // The stop type matters only for this contact. Slow motion stops a target of either type in
  // Update.
  if (stopType == StopType::Player && IsPlayerCar(collision.collider)) isStop = true;
}

int OverlapObjectController::VariantFor(float overlap) {
  // The bounds are inclusive: an overlap of 1 gives variant 0, 0.5 gives 1 and 0.25 gives 2.
  if (overlap >= 0.9f) return 0;
  return overlap >= 0.4f ? 1 : 2;
}

void OverlapObjectController::Init() {
  // All variants are hidden first, whatever the scene had active, so at most one is left showing.
  for (const Ref<GameObject>& variant : hitObjects)
    if (variant) variant->SetActive(false);
  if (const Ref<GameObject>& shown = hitObjects[VariantFor(CarTestConfig::overlap)]) shown->SetActive(true);
}

void ObstacleGroupController::Init() {
  // A negative count must become 0 before the conversion to an unsigned type, or it would turn
  // into a huge number and show them all. A count above the list's size shows the whole list.
  const size_t shown = std::max(CarTestConfig::obstacleCount, 0);
  for (size_t i = 0; i < obstacles.size(); ++i)
    if (obstacles[i]) obstacles[i]->SetActive(i < shown);
}

void CrashOverPanel::Show(float /*delayTime*/, Action action) {
  Object().SetActive(true);
  SetAlpha(1);
  const GameController* run = GameController::Instance();
  const LevelData* level = run && run->levelData ? run->levelData.get() : nullptr;
  const std::string name = level ? level->levelInfo.levelName : "";
  if (titleText) titleText->SetText(name.empty() ? "测试完成" : name + " 完成");
  if (kindText) kindText->SetText(level ? TestModeTitle(level->testType) : "");
  for (size_t i = 0; i < figureTiles.size(); ++i) {
    const FigureTile& tile = figureTiles[i];
    // Tiles without a figure are hidden: a climb brings one figure, so the second and third
    // disappear.
    if (tile.tile) tile.tile->SetActive(i < figures.size());
    if (i >= figures.size()) continue;
    if (tile.caption) tile.caption->SetText(figures[i].caption);
    if (tile.value) tile.value->SetText(figures[i].value);
  }
  const std::string note = TestSettingsNote();
  if (noteText) {
    noteText->SetText(note);
    noteText->Object().SetActive(!note.empty());
  }
  if (auto* rig = PlayerCameraController::Instance()) rig->SetCamera(PlayerCameraStage::RoundPlayer);
  // The action runs as soon as the panel is filled, not when it closes.
  if (action) action();
}

void CrashOverPanel::LateUpdate() {
  if (pane) KeepCircledCarBeside(*pane);
}

void CrashOverPanel::ReplayButton() { ReplayLevel(replayButton.Get()); }

void CrashOverPanel::MenuButton() {
  if (GameSceneManager::IsSwitching()) return;
  // The page is a static member, so the choice outlives the change of scene. It is set before the
  // change begins.
  MenuCanvas::startMenuPage = MenuPageType::ToLevelPage;
  GameSceneManager::EnterMenuScene();
}

void ShowCrashResult(std::vector<TestFigure> figures) {
  GameCanvas* canvas = GameCanvas::Instance();
  // Without the panel the HUD is left as it is.
  if (!canvas || !canvas->crashOverPanel) return;
  CrashOverPanel& panel = *canvas->crashOverPanel;
  // An active panel keeps its figures, so a car that comes to rest after the slow motion does not
  // replace them.
  if (!panel.Object().ActiveSelf()) {
    panel.figures = std::move(figures);
    panel.Show();
  }
  if (GamePanel* hud = GamePanel::Current()) hud->SetTestFinishUI(false);
}

std::vector<TestFigure> CrashFigures() {
  // This is the speed that the settings ask for, not one measured on the car.
  std::vector<TestFigure> figures{{"测试速度", fmt::format("{} km/h", std::lround(CarTestConfig::testSpeed()))}};
  const PlayerController* player = PlayerController::Instance();
  const VehiclePhysicDamage* damage = player ? player->vehicleDamage.Get() : nullptr;
  // Without a damage controller the list holds the speed alone.
  if (const CarDamageController* health = damage ? damage->carDamageController.Get() : nullptr) {
    // With a total health of 0.73 the damage is 0.27 and reads 27%. Clamping keeps values outside
    // 0 to 1 within 0% and 100%.
    const auto percent = [](float share) { return fmt::format("{}%", std::lround(Clamp01(share) * 100)); };
    figures.push_back({"车辆损伤", percent(1 - health->TotalHealthValue())});
    figures.push_back({"发动机", percent(health->GetPartHealth(CarPartType::Motor))});
  }
  return figures;
}

std::string TestSettingsNote() {
  const LevelData* level = LevelDataManager::currentLevelData.get();
  if (!level) return {};
  std::vector<std::string> parts;
  // The parts follow the order of the level's own list, and settings that it does not offer are
  // left out.
  for (const TestValueType type : level->testValueTypeList) {
    switch (type) {
      case TestValueType::Overlapping:
        parts.push_back(fmt::format("重叠率 {}%", std::lround(CarTestConfig::overlap * 100)));
        break;
      case TestValueType::RagdollCount:
        parts.push_back(CarTestConfig::ragdollCount > 0 ? fmt::format("假人 {} 个", CarTestConfig::ragdollCount)
                                                        : "不放假人");
        break;
      case TestValueType::ObstacleCount:
        parts.push_back(CarTestConfig::obstacleCount > 0 ? fmt::format("障碍物 {} 个", CarTestConfig::obstacleCount)
                                                         : "无障碍物");
        break;
      default: break;  // the speed is a figure of its own; the race has a result of its own
    }
  }
  // With no parts the join gives an empty text, by which the panel knows to hide the note.
  return fmt::format("{}", fmt::join(parts, "  ·  "));
}

}  // namespace carbox
