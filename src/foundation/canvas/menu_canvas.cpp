#include "foundation/canvas/menu_canvas.h"

#include "engine/core/log.h"
#include "foundation/wallet/player_data_manager.h"
#include "modes/levels/level_data_manager.h"
#include "modes/menus/main_panel.h"
#include "modes/menus/select_level_panel.h"
#include "modes/testmodes/car_test_panel.h"
#include "services/adverts/kv_ad_manager.h"
#include "services/root/kv_channel_manager.h"

namespace carbox {

void MenuCanvas::Start() {
  Log::Info("+++++++++++++MenuCanvas");
  CheckStartPage();
  PlayerDataManager::CheckFreeOnlineDayTime();
  KVChannelManager::CertificationOneTime();
  KVADManager::ShowSpashADOneTime();
}

void MenuCanvas::CheckStartPage() {
  const LevelData* level = LevelDataManager::currentLevelData.get();
  if (std::exchange(startMenuPage, MenuPageType::Main) != MenuPageType::ToLevelPage || !level) return;

  // The main page goes only when another takes its place, or the player would be left with no page at all.
  if (level->IsChallengeLevel() && selectLevelPanel)
    selectLevelPanel->Show(level->levelType);
  else if (level->levelType == LevelType::CrashTest && carTestPanel)
    carTestPanel->Show(level->testType);
  else
    return;
  if (mainPanel) mainPanel->HideSoon();
}

}  // namespace carbox
