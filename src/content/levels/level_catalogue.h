#pragma once

#include "modes/levels/level_data.h"

namespace carbox {
class SceneBuilder;
}

// A level is one file, assets/levels/KIND/ID.json, with the fields of LevelData and of LevelLayout. The grids are in
// the order of the file names.
namespace carbox::content {

/// Reads every level and registers its template. A test or online level may register a richer one over it.
void RegisterLevels();
/// The menu's LevelDataManager.
void AddLevelCatalogue(SceneBuilder& scene);

// Both give none when there is no such level.
LevelDataPtr FindLevel(std::string_view levelID);
LevelDataPtr FirstLevelOf(LevelType type);

}  // namespace carbox::content
