/*
 * Starts or replays a run from a button: the level is checked, its energy is paid, the scene
 * change is set going, and only then does the cost float up. A refusal at any step returns before
 * the mark is shown.
 */
#include "modes/levels/level_start.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "foundation/effects/ui_effect_controller.h"
#include "foundation/flow/game_scene_manager.h"
#include "foundation/wallet/player_energy_data_manager.h"
#include "modes/levels/game_controller.h"
#include "modes/levels/level_data_manager.h"

namespace carbox {
namespace {

constexpr float kLeaveDelay = 2;  ///< s; as long as the cost mark floats

int EnergyCost(const LevelData* level) {
  return level && level->levelType == LevelType::CrashTest ? LevelDataManager::TestModeEnergyCost() : 1;
}

/// On the canvas itself, where no list clips it and no row makes room for it.
void ShowCost(GameObject* button, int cost) {
  const ui::Canvas* canvas = button ? button->GetInParent<ui::Canvas>() : nullptr;
  if (canvas) UIEffectController::CreateMarkText(canvas->Object(), button->Position(), {}, fmt::format("-{}", cost));
}

}  // namespace

bool StartLevel(const LevelDataPtr& level, GameObject* button) {
  // Checked before any payment, so a level whose template cannot be found costs nothing.
  if (!level || !level->prefab()) {
    Log::Error("关卡不存在：{}", level ? level->resourcesPath() + level->levelID() : "");
    return false;
  }
  const int cost = EnergyCost(level.get());
  // The order matters: while a switch is under way the test stops at its first half, so a second
  // press during the delay is not charged again.
  if (GameSceneManager::IsSwitching() || !PlayerEnergyDataManager::CheckAndPayEnergy(cost)) return false;
  // The static pointer carries the choice across the scene change, and is set only once the energy
  // is paid.
  LevelDataManager::currentLevelData = level;
  GameSceneManager::EnterGameScene(level->sceneType(), kLeaveDelay);
  ShowCost(button, cost);
  return true;
}

bool ReplayLevel(GameObject* button) {
  const int cost = EnergyCost(LevelDataManager::currentLevelData.get());
  if (!GameController::ReplayGame(kLeaveDelay, cost)) return false;
  ShowCost(button, cost);
  return true;
}

}  // namespace carbox
