#include "modes/testmodes/crash_course.h"

#include "engine/core/time.h"
#include "engine/driving/drive_camera.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "foundation/canvas/game_canvas.h"
#include "foundation/canvas/menu_canvas.h"
#include "foundation/flow/game_scene_manager.h"
#include "foundation/panels/game_panel.h"
#include "modes/levels/game_controller.h"
#include "modes/levels/hud/start_time_pane.h"
#include "modes/levels/level_data_manager.h"
#include "modes/levels/level_start.h"
#include "modes/testmodes/car_test_config.h"
#include "vehicle/camera/player_camera_controller.h"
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
  return player && &collider.Object().Root() == &player->Object();
}

void CarTriggerBase::OnTriggerStay(Collider& other) {
  if (IsPlayerCar(other)) playerIsStay = true;
}

void CarTriggerBase::FixedUpdate() {
  if (std::exchange(playerIsStay, false)) PlayerInUpdate();
}

void CarTriggerSpeed::Start() {
  if (InCrashTest()) targetSpeed = CarTestConfig::testSpeed();
}

void CarTriggerSpeed::PlayerInUpdate() {
  const PlayerController* player = PlayerController::Instance();
  Rigidbody* car = player ? player->rigid.Get() : nullptr;
  if (!car) return;
  if (Length(car->Velocity()) < secondSpeed()) car->AddForce(Object().Forward() * (car->Mass() * acceleration));
  car->SetAngularVelocity(kZero);
}

void CarTriggerTimeScale::OnTriggerEnter(Collider& other) {
  const bool fires =
      carType == CarType::Player ? IsPlayerCar(other) : other.Object().GetInParent<MoveBodyController>() != nullptr;
  if (fires) StartTimeScale();
}

void CarTriggerTimeScale::StartTimeScale() {
  if (std::exchange(isStart, true)) return;
  StartRoutine(SlowMotion());
}

// The scale is set again every frame, so that nothing else speeds the impact up while it is watched.
Routine CarTriggerTimeScale::SlowMotion() {
  for (float t = 0; t < keepTime; t += Time::RealDelta()) {
    GameController::SetTimeScale(timeScale);
    co_await EndOfFrame();
  }
  GameController::SetTimeScale(1);
  ShowCrashResult(fmt::format("测试速度 {} km/h", std::lround(CarTestConfig::testSpeed())));
}

void CarTirggerController::OnTriggerEnter(Collider& other) {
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
  if (stopFinish && player && player->CarSpeed() <= 0.5f) ShowCrashResult();
  if (DriveCamera* camera = DrivingCamera(); camera && orbitLimit) {
    const float share = 3 * Time::Delta();
    camera->minOrbitY = Lerp(camera->minOrbitY, minOrbitY, share);
    camera->maxOrbitY = Lerp(camera->maxOrbitY, maxOrbitY, share);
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
  if (Time::Scale() < 1) isStop = true;
  if (waiting) isStop = false;
}

void MoveBodyController::FixedUpdate() {
  if (isStop || delayTime > 0 || !rig) return;
  rig->SetVelocity(Object().Forward() * secondSpeed());
}

void MoveBodyController::OnCollisionEnter(const Collision& collision) {
  if (stopType == StopType::Player && IsPlayerCar(collision.collider)) isStop = true;
}

int OverlapObjectController::VariantFor(float overlap) {
  if (overlap >= 0.9f) return 0;
  return overlap >= 0.4f ? 1 : 2;
}

void OverlapObjectController::Init() {
  for (const Ref<GameObject>& variant : hitObjects)
    if (variant) variant->SetActive(false);
  if (const Ref<GameObject>& shown = hitObjects[VariantFor(CarTestConfig::overlap)]) shown->SetActive(true);
}

void ObstacleGroupController::Init() {
  const size_t shown = std::max(CarTestConfig::obstacleCount, 0);
  for (size_t i = 0; i < obstacles.size(); ++i)
    if (obstacles[i]) obstacles[i]->SetActive(i < shown);
}

void CrashOverPanel::Show(float /*delayTime*/, Action action) {
  Object().SetActive(true);
  SetAlpha(1);
  const GameController* run = GameController::Instance();
  const std::string name = run && run->levelData ? run->levelData->levelInfo.levelName : "";
  if (titleText) titleText->SetText(name.empty() ? "测试完成" : name + " 完成");
  if (infoText) infoText->SetText(info);
  if (action) action();
}

void CrashOverPanel::ReplayButton() { ReplayLevel(replayButton.Get()); }

void CrashOverPanel::MenuButton() {
  if (GameSceneManager::IsSwitching()) return;
  MenuCanvas::startMenuPage = MenuPageType::ToLevelPage;
  GameSceneManager::EnterMenuScene();
}

void ShowCrashResult(std::string info) {
  GameCanvas* canvas = GameCanvas::Instance();
  if (!canvas || !canvas->crashOverPanel) return;
  CrashOverPanel& panel = *canvas->crashOverPanel;
  if (!panel.Object().ActiveSelf()) {
    if (!info.empty()) panel.info = std::move(info);
    panel.Show();
  }
  if (GamePanel* hud = GamePanel::Current()) hud->SetTestFinishUI(false);
}

}  // namespace carbox
