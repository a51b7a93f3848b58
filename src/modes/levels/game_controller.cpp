/*
 * Carries one level from loading to its end or replay. Awake settles which level is played and
 * instantiates it, Start creates the car and sets up the controls, and Update advances the clocks
 * and fails the run when time is up. GameFail and GameOver both close the run through isFinish,
 * which stops the clocks; CarRelive opens it again. The chosen level is shared through
 * LevelDataManager, and a null level leaves Start and Update idle.
 */
#include "modes/levels/game_controller.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/driving/drive_camera.h"
#include "engine/driving/driving_settings.h"
#include "engine/driving/vehicle_controller.h"
#include "engine/net/room_client.h"
#include "foundation/canvas/game_canvas.h"
#include "foundation/flow/game_scene_manager.h"
#include "foundation/panels/game_panel.h"
#include "foundation/wallet/player_energy_data_manager.h"
#include "modes/levels/goals/check_points.h"
#include "modes/levels/goals/drift_scorer.h"
#include "modes/levels/hud/game_effect_pane.h"
#include "modes/levels/hud/start_time_pane.h"
#include "modes/levels/level_data_manager.h"
#include "modes/levels/results/over_panel.h"
#include "modes/levels/results/relive_panel.h"
#include "online/freeroam/free_mode_server.h"
#include "services/adverts/ad_load_pop_up.h"
#include "services/analytics/kv_analyst.h"
#include "vehicle/assembly/painting_car_creater.h"
#include "vehicle/camera/player_camera_controller.h"
#include "vehicle/catalogue/car_config.h"
#include "vehicle/damage/vehicle_physic_damage.h"
#include "vehicle/input/control_setting.h"
#include "vehicle/player/player_controller.h"
#include "vehicle/tuning/modification_controller.h"

namespace carbox {
namespace {

constexpr float kSpawnLift = 0.5f;        ///< m; the car drops onto its wheels
constexpr float kEndingSeconds = 2;       ///< of the warning, and before the result panel
constexpr float kReviveTimeShare = 0.5f;  ///< of the level's time
constexpr float kAdvertMaxSpeed = 10;     ///< km/h; an advert never interrupts a drive

/// The menu's choice wins over the level that the scene was authored with.
void InstantiateLevel(LevelDataPtr& level) {
  // A reference, so the scene's own level is also stored for everything that reads
  // currentLevelData, and the caller's pointer ends up on the level actually played.
  LevelDataPtr& current = LevelDataManager::currentLevelData;
  if (!current) current = level;
  level = current;
  if (const Prefab prefab = level ? level->prefab() : Prefab())
    Instantiate(prefab);
  else
    Log::Error("没有找到关卡模板：{}", level ? level->resourcesPath() + level->levelID() : "");
}

GameObject* LevelSpawnPoint() {
  return LevelUnitController::Exists() ? LevelUnitController::Instance()->SpawnPoint() : nullptr;
}

GameObject* BuildCarAt(const GameObject& spawn, bool networked) {
  return PaintingCarCreater::Instance()->CreateCar(networked, spawn.Position() + kUp * kSpawnLift, spawn.Rotation());
}

void ApplyUpgrades(GameObject* car) {
  auto* tuning = car ? car->Get<ModificationController>() : nullptr;
  if (tuning && CarConfig::CarData()) CarConfig::CarData()->onSetAttrip(*tuning);
}

/// A room holds many cars, so the player's has to be named.
void TakeControl(GameObject* car) {
  auto* vehicle = car ? car->Get<VehicleController>() : nullptr;
  if (!vehicle) return;
  ActiveVehicle::RegisterPlayer(vehicle);
  vehicle->canControl = true;
  if (DriveCamera* camera = ActiveVehicle::PlayerCamera()) camera->SetTarget(vehicle);
}

void SetCameraStage(PlayerCameraStage stage) {
  if (auto* rig = PlayerCameraController::Instance()) rig->SetCamera(stage);
}

VehiclePhysicDamage* PlayerDamage() {
  return PlayerController::Exists() ? PlayerController::Instance()->vehicleDamage.Get() : nullptr;
}

}  // namespace

void GameController::SetTimeScale(float timeScale) { Time::SetScale(timeScale); }
float GameController::FreeAdCDTime() { return KVAnalyst::GetFloatValue("FreeAdCDTime", 180); }

void GameController::Awake() {
  SingletonBehaviour::Awake();
  // Must happen before Start, since CreateCar looks up the spawn point of the level instantiated
  // here.
  CreateLevel();
}

void GameController::CreateLevel() {
  InstantiateLevel(levelData);
  if (levelData) gameTotalTime = levelData->gameTime;
  freeADCD = FreeAdCDTime();
}

void GameController::Start() {
  if (!levelData) return;
  CreateCar();
  InitLevel();
  KVAnalyst::StartLevel(levelData->levelID());
}

// Inside a room the car is built as networked and then claimed by TakeControl. Without a creator
// the catalogue's prefab replaces the scene's carPrefab, which serves only when no car is chosen.
void GameController::CreateCar() {
  if (IsOperatorClient()) return;  // it only watches over the room
  const GameObject* spawn = LevelSpawnPoint();
  if (!spawn) return;
  GameObject* car = nullptr;
  if (PaintingCarCreater::Exists()) {
    Log::Info(net::Rooms().InRoom() ? "在线模式" : "单机模式 11");
    car = BuildCarAt(*spawn, net::Rooms().InRoom());
    if (net::Rooms().InRoom()) TakeControl(car);
  } else {
    if (CarConfig::CarData()) carPrefab = CarConfig::CarData()->prefab();
    if (!carPrefab) return;
    Log::Info("单机模式 22");
    car = &Instantiate(carPrefab);
  }
  ApplyUpgrades(car);
}

void GameController::InitLevel() {
  if (GameCanvas* canvas = GameCanvas::Instance(); canvas && canvas->settingControl) {
    canvas->settingControl->SetDriveMode(levelData->levelType == LevelType::Drift ? DriveMode::Drift
                                                                                  : DriveMode::Simulator);
    canvas->settingControl->ApplyControlChange();
  }
  const bool waitsForPlayer =
      levelData->levelType == LevelType::CrashTest && levelData->testType == TestModeType::Crash;
  if (GamePanel* hud = GamePanel::Current(); waitsForPlayer && hud && hud->startWaitPane) hud->startWaitPane->Show();
}

void GameController::Update() {
  const PlayerController* player = PlayerController::Instance();
  if (!player || !levelData) return;
  // Read ahead of the finish check, so points from a drift still running at the end reach
  // gameScore.
  if (levelData->levelType == LevelType::Drift && player->driftScorer) gameScore = player->driftScorer->driftPointInt();
  if (isFinish) return;

  // Runs from the first frame with a player, while gameTime also needs the green light; both halt
  // once isFinish is set.
  gamePlayTime += Time::Delta();
  if (levelData->levelType == LevelType::Free) CountDownToAdvert(player->CarSpeed());
  if (gameStart) gameTime += Time::Delta();
  if (gameRemainTime() <= 0) GameFail(GameFailType::Time);
}

// Once the wait is used up, freeADCD stays at or below zero until the car slows down. With the
// default 180 s, a car doing 80 km/h at that moment gets the advert on the first frame at 10 km/h
// or less, and a full wait begins again.
void GameController::CountDownToAdvert(float carSpeed) {
  freeADCD -= Time::Delta();
  if (freeADCD > 0 || carSpeed > kAdvertMaxSpeed) return;
  freeADCD = FreeAdCDTime();
  AdLoadPopUp::Show();
}

// With 200 s allowed, 100 s added and 230 s driven, 70 s remain. The constant on levels without a
// clock stays above zero, so Update never fails them for time.
float GameController::gameRemainTime() const {
  constexpr float kWithoutClock = 60;
  return levelData && levelData->UseTime() ? std::max(gameTotalTime + gameAddTime - gameTime, 0.f) : kWithoutClock;
}

bool GameController::CheckAchievementFinish() const {
  const auto cup = levelData ? levelData->AchievementUnit() : std::nullopt;
  return cup && cup->IsMet(hitTimes, gameTotalTime - gameTime);  // time bought with a revive earns no cup
}

void GameController::HitDamage() {
  if (gameStart && !isFinish) ++hitTimes;
}

// CanEnd refuses a second ending, so the first reason stands and a failure can't follow a win.
// CarRelive later picks its remedy by failType.
void GameController::GameFail(GameFailType reason) {
  if (!CanEnd()) return;
  failType = reason;
  isFinish = true;
  if (GamePanel* hud = GamePanel::Current()) hud->Hide(/*finishClose=*/false);
  if (GameCanvas* canvas = GameCanvas::Instance(); canvas && canvas->relivePanel) canvas->relivePanel->Show();
  SetCameraStage(PlayerCameraStage::RoundPlayer);
  if (auto* effects = GameEffectPane::Instance()) effects->ShowWarning(FailText(reason), kEndingSeconds);
}

void GameController::GameOver(bool won) {
  if (!CanEnd()) return;
  isFinish = true;
  // Outside challenge levels the run counts as won even when `won` is false.
  isWin = won || !levelData->IsChallengeLevel();
  if (GamePanel* hud = GamePanel::Current()) hud->Hide(/*finishClose=*/true);
  if (GameCanvas* canvas = GameCanvas::Instance(); canvas && canvas->overPanel) canvas->overPanel->Show(kEndingSeconds);
  SetCameraStage(PlayerCameraStage::RoundPlayer);
}

void GameController::CarRelive() {
  isFinish = false;
  if (GamePanel* hud = GamePanel::Current()) hud->Show();
  // A level of 200 s that ran out gains 100 s, so gameRemainTime goes from 0 to about 100.
  // Clearing isFinish alone would let the next Update fail the run again.
  if (failType == GameFailType::Time) gameAddTime += gameTotalTime * kReviveTimeShare;
  if (auto* damage = PlayerDamage(); damage && failType == GameFailType::Health) damage->Repair();
  SetCameraStage(PlayerCameraStage::Driving);
  if (auto* effects = GameEffectPane::Instance(); effects && effects->startTimePane)
    effects->startTimePane->StarShow(true);
}

void GameController::ResetPosition() {
  const CheckPointUnit* passed =
      CheckPointManager::Exists() ? CheckPointManager::Instance()->lastCheckPoint() : nullptr;
  if (auto* damage = PlayerDamage()) damage->ResetPosition(passed ? &passed->Object() : LevelSpawnPoint());
}

bool GameController::IsLeaving() {
  const GameController* run = Instance();
  return GameSceneManager::IsSwitching() || (run && run->replayPending);
}

bool GameController::ReplayGame(float delayTime, int energyCost) {
  // Checked before paying, so a second tap during the delay costs no energy.
  if (IsLeaving()) return false;
  GameController* run = Instance();
  if (!PlayerEnergyDataManager::CheckAndPayEnergy(energyCost)) return false;
  // With no run to own the timer, the scene reloads at once and the delay is ignored.
  if (run)
    run->ToReplayGame(delayTime);
  else
    GameSceneManager::ReactiveScene();
  return true;
}

void GameController::ToReplayGame(float delayTime) {
  // Latches the first call, so repeated calls start a single timer.
  if (std::exchange(replayPending, true)) return;
  // Unscaled, so a pause can't hold the reload back. The check is repeated because another scene
  // may have started loading during the delay.
  tween::After(*this, delayTime, [] {
    if (!GameSceneManager::IsSwitching()) GameSceneManager::ReactiveScene();
  }).Unscaled();
}

void GameConrollerTest::Awake() { InstantiateLevel(levelData); }

void GameConrollerTest::Start() {
  const GameObject* spawn = LevelSpawnPoint();
  if (spawn && PaintingCarCreater::Exists()) ApplyUpgrades(BuildCarAt(*spawn, false));
}

}  // namespace carbox
