/*
 * Runs the straight-line race from placing the opponent to showing the times. CreateAI makes the
 * opponent chosen in CarTestConfig, each finish trigger takes the game time of its own racer, and
 * CheckFinishUpdate opens the result when both are done. A race without an opponent marks that
 * side finished from the start, so the same check serves both cases. The panel saves the best time
 * before a pane reads it.
 */
#include "modes/testmodes/line_speed.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/canvas/game_canvas.h"
#include "foundation/canvas/menu_canvas.h"
#include "foundation/flow/game_scene_manager.h"
#include "foundation/panels/game_panel.h"
#include "foundation/utility/game_tool.h"
#include "modes/levels/game_controller.h"
#include "modes/levels/level_start.h"
#include "modes/testmodes/car_test_config.h"
#include "modes/testmodes/crash_course.h"
#include "vehicle/camera/player_camera_controller.h"
#include "vehicle/catalogue/car_config.h"
#include "vehicle/catalogue/car_data.h"

namespace carbox {
namespace {

constexpr float kResultDelay = 3;  ///< s after both have finished

void ShowPlayerCar(ui::Image& mark) {
  if (const auto& car = CarConfig::CarData()) mark.sprite = car->carSprite;
}

const LineSpeedModeController* Race() { return LineSpeedModeController::Instance(); }

}  // namespace

// A tie goes to the player.
bool PlayerWins(float playerTime, float aiTime) { return playerTime <= aiTime; }

void LineSpeedModeController::Awake() {
  SingletonBehaviour::Awake();
  CreateAI();
}

void LineSpeedModeController::CreateAI() {
  // None is 0 in the enum, so subtracting 1 turns it into -1 and the first real opponent,
  // Motorbike, into index 0 of aiList.
  const int index = static_cast<int>(CarTestConfig::aiType) - 1;
  haveAI = index >= 0;
  // A choice with no prefab is logged and then treated like None, so the race can still be run and
  // finished.
  if (haveAI && index >= static_cast<int>(aiList.size())) {
    Log::Error("没有第 {} 个对手，这一局没有对手", index + 1);
    haveAI = false;
  }
  if (!haveAI) {
    // CheckFinishUpdate waits for both triggers; without this a race against nobody would not end.
    if (aiFinishTrigger) aiFinishTrigger->isFinish = true;
    return;
  }
  const GameObject* start = aiCreatePoint.Get();
  GameObject& opponent = Instantiate(aiList[index]);
  // With no start point the opponent stays where it was instantiated.
  if (start) opponent.SetPose(start->Position(), start->Rotation());
  ai = opponent;
  if (index < static_cast<int>(aiSpriteList.size())) aiSprite = aiSpriteList[index];
}

void LineSpeedModeController::Init() {
  // The position is local, so a distance of 400 puts both finishes 400 units along the forward
  // axis of their own parents.
  const Vec3 finish = kForward * static_cast<float>(CarTestConfig::distance);
  if (playerEndPoint) playerEndPoint->SetLocalPosition(finish);
  if (aiEndPoint) aiEndPoint->SetLocalPosition(finish);
}

void LineSpeedModeController::CheckFinishUpdate() {
  if (isFinish || !playerFinishTrigger || !aiFinishTrigger) return;
  if (!playerFinishTrigger->isFinish || !aiFinishTrigger->isFinish) return;
  // Set before the panel is looked for, so the result is requested once at most, even when there
  // is no panel.
  isFinish = true;
  if (GameCanvas* canvas = GameCanvas::Instance(); canvas && canvas->pkOverPanel)
    canvas->pkOverPanel->Show(kResultDelay);
}

void LineSpeedAIController::Awake() {
  rig = Object().Get<Rigidbody>();
  // A random amount is added once for each opponent, so that it does not perform the same in each
  // race.
  acceleration100kilometers += Random::Global().Range(0.f, 0.5f);
}

void LineSpeedAIController::SpeedUpdate() {
  const GameController* run = GameController::Instance();
  // The opponent holds still until the run has started.
  if (!run || !run->gameStart || !rig) return;
  // speed is in m/s and maxSpeed in km/h, so a maximum of 360 caps it at 100. It is kept here and
  // not read back from the body, so a bump does not slow the opponent for long.
  speed = std::min(speed + Time::FixedDelta() * acceleration(), maxSpeed / 3.6f);
  rig->SetVelocity(Object().Forward() * speed);
}

void LineSpeedAIController::Update() {
  // Distance over radius is the angle in radians, and the last division turns it into degrees: 10
  // m/s for 0.02 s on a 0.3 m wheel is 0.667 rad, about 38 degrees. The radius must not be 0.
  for (const Wheel& wheel : wheels)
    if (wheel.object) wheel.object->Rotate({speed * Time::Delta() / wheel.radius / kDegToRad, 0, 0});
}

void LineSpeedFinishTrigger::OnTriggerEnter(Collider& other) {
  // Only the first arrival counts; later colliders of the same racer must not overwrite the time.
  if (isFinish) return;
  const bool counts = controllerType == CarControllerType::Player
                          ? IsPlayerCar(other)
                          : other.Object().GetInParent<LineSpeedAIController>() != nullptr;
  if (counts) SetFinish();
}

void LineSpeedFinishTrigger::SetFinish() {
  isFinish = true;
  if (const GameController* run = GameController::Instance()) finishTime = run->gameTime;
  // The opponent's arrival only records its time. The HUD and camera change when the player is
  // through, even if the opponent is still driving.
  if (controllerType != CarControllerType::Player) return;
  if (GamePanel* hud = GamePanel::Current()) hud->Hide(/*finishClose=*/true);
  if (auto* camera = PlayerCameraController::Instance()) camera->SetCamera(PlayerCameraStage::RoundPlayer);
}

void PKOverPanel::Show(float delayTime, Action action) {
  BasePanel::Show(delayTime, std::move(action));
  // The single pane reads the best time, so it has to be saved first: a new record then shows as
  // both the current and the best time.
  SaveResult();
  // Both panes are hidden before one is chosen, so the two cannot overlap.
  pkResultPane->Object().SetActive(false);
  pkSinglePane->Object().SetActive(false);
  if (Race() && Race()->haveAI)
    pkResultPane->Show();
  else
    pkSinglePane->Show();
}

void PKOverPanel::SaveResult() {
  const GameController* run = GameController::Instance();
  const LineSpeedModeController* race = Race();
  if (!run || !run->levelData || !race || !race->playerFinishTrigger) return;
  const float time = race->playerFinishTrigger->finishTime;
  // Only a strictly shorter time is written: 12.3 replaces 12.5, but an equal time changes
  // nothing.
  if (time < run->levelData->BestTime()) run->levelData->SetBestTime(time);
}

void PKOverPanel::ReplayButton() { ReplayLevel(replayButton.Get()); }

void PKOverPanel::MenuButton() {
  // A press during a change of scene is dropped, so that a second change is not begun.
  if (GameSceneManager::IsSwitching()) return;
  MenuCanvas::startMenuPage = MenuPageType::ToLevelPage;
  GameSceneManager::EnterMenuScene();
}

void PKResultPane::Show() {
  Object().SetActive(true);
  Init();
}

void PKResultPane::Init() {
  const LineSpeedModeController* race = Race();
  if (!race || !race->playerFinishTrigger || !race->aiFinishTrigger) return;
  const float mine = race->playerFinishTrigger->finishTime, theirs = race->aiFinishTrigger->finishTime;
  playerTimeText->SetText(GameTool::TimeToMCSSS(mine));
  aiTimeText->SetText(GameTool::TimeToMCSSS(theirs));
  const bool won = PlayerWins(mine, theirs);
  // The marks are opposites, so exactly one side is shown as the winner.
  playerWinMark->SetActive(won);
  aiWinMark->SetActive(!won);
  ShowPlayerCar(*playerMark);
  aiMark->sprite = race->aiSprite;
}

void PKSinglePane::Show() {
  Object().SetActive(true);
  Init();
}

void PKSinglePane::Init() {
  const LineSpeedModeController* race = Race();
  const GameController* run = GameController::Instance();
  ShowPlayerCar(*playerMark);
  // The two times are guarded separately, so one still shows when the source of the other is
  // absent.
  if (race && race->playerFinishTrigger) currentTimeText->SetText(GameTool::TimeToMCSSS(race->playerFinishTrigger->finishTime));
  if (run && run->levelData) bestTimeText->SetText(GameTool::TimeToMCSSS(run->levelData->BestTime()));
}

}  // namespace carbox
