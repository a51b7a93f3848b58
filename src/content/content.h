#pragma once

#include "engine/app/application.h"

namespace carbox::content {

/// Registers every scene, template and asset of the game with the current world.
void RegisterContent();

/// What each setting of the game may hold.
std::vector<SettingRule> SettingRules();

/// The game, as the programs hand it to the engine.
inline GameInfo Carbox() {
  return {.title = "汽车沙盒",
          .firstScene = "LoadingScene",
          .operatorScene = "OperatorScene",
          .icon = "art/app_icon.svg",
          .registerContent = RegisterContent,
          .settingRules = SettingRules};
}

}  // namespace carbox::content
