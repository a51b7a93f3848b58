#pragma once

#include <string>

#include "engine/app/options.h"
#include "engine/core/event.h"
#include "engine/core/settings.h"

namespace carbox {

/// All that the engine knows of the game that it runs.
struct GameInfo {
  std::string title;
  std::string firstScene;  ///< unless the setting "scene" names another
  std::string operatorScene;  ///< where `--operator` starts
  std::string icon;           ///< the window's icon, an asset path
  Action registerContent;
  /// Every layer of settings is held to these at start.
  std::function<std::vector<SettingRule>()> settingRules;
};

/// The main functions of the two programs. A failure is one sentence on standard error and a result of 1.
int RunGame(const GameInfo& game, int argc, const char* const* argv);
int RunPilot(const GameInfo& game, int argc, const char* const* argv);

}  // namespace carbox
