/*
 * Loads the level files into one shared list and registers for each a template that builds its
 * scene. The menu's manager and the lookups by ID or type read that list, so RegisterLevels has to
 * run before them or they find no levels.
 */
#include "content/levels/level_catalogue.h"

#include "content/levels/level_builder.h"
#include "content/levels/level_card.h"
#include "content/levels/level_props.h"
#include "engine/core/files.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "modes/levels/level_data_manager.h"

namespace carbox::content {
namespace {

constexpr const char* kFolders[] = {"parking", "time", "free", "drift", "test", "online"};
constexpr std::string_view kExtension = ".json";

struct Catalogue {
  std::vector<LevelDataPtr> levels;
};

// Works on a copy, so that erasing the other types leaves the shared list whole. The order of
// registration is kept.
std::vector<LevelDataPtr> LevelsOf(LevelType type) {
  std::vector<LevelDataPtr> levels = Shared<Catalogue>().levels;
  std::erase_if(levels, [&](const LevelDataPtr& level) { return level->levelType != type; });
  return levels;
}

void RegisterLevel(const std::string& path) {
  const Json file = Json::LoadAsset(path);
  auto level = std::make_shared<LevelData>(file.As<LevelData>());
  const size_t nameStart = path.rfind('/') + 1;
  // Cuts the folder and the extension off: "levels/time/a1.json" has its name at 12, and 19 - 12 -
  // 5 leaves the two letters "a1".
  level->name = path.substr(nameStart, path.size() - nameStart - kExtension.size());
  // The level is not in the list yet, so the count of its type plus one numbers it from 1. A new
  // file that is listed before others of its type moves their numbers up.
  level->levelNumberID = level->IsChallengeLevel() ? static_cast<int>(LevelsOf(level->levelType).size()) + 1 : 0;
  if (level->IsChallengeLevel()) level->levelInfo.picture = LevelCard(file);
  // The callback runs after this function has returned, so it holds its own copies of the file and
  // the layout.
  Resources::Register(level->resourcesPath() + level->levelID(),
                      [file, layout = file.As<LevelLayout>()](GameObject& root) {
                        BuildLevel(root, layout);
                        AddProps(root, file);
                        AddDropPoints(root, layout);
                      });
  Shared<Catalogue>().levels.push_back(std::move(level));
}

}  // namespace

void RegisterLevels() {
  for (const char* folder : kFolders)
    for (const std::string& path : Files::ListAssets(std::string("levels/") + folder, kExtension)) RegisterLevel(path);
}

LevelDataPtr FindLevel(std::string_view levelID) {
  for (const LevelDataPtr& level : Shared<Catalogue>().levels)
    if (level->levelID() == levelID) return level;
  return nullptr;
}

LevelDataPtr FirstLevelOf(LevelType type) {
  const std::vector<LevelDataPtr> levels = LevelsOf(type);
  return levels.empty() ? nullptr : levels.front();
}

void AddLevelCatalogue(SceneBuilder& scene) {
  auto& catalogue = scene.Add("LevelDataManager").Add<LevelDataManager>();
  catalogue.parkingLevelDataList = LevelsOf(LevelType::Parking);
  catalogue.timeLevelDataList = LevelsOf(LevelType::Time);
  catalogue.testLevelDataList = LevelsOf(LevelType::CrashTest);
  catalogue.freeLevelData = FirstLevelOf(LevelType::Free);
  catalogue.driftLevelData = FirstLevelOf(LevelType::Drift);
  catalogue.freeOnlineLevelData = FirstLevelOf(LevelType::FreeOnline);
  catalogue.duiduiLevelData = FirstLevelOf(LevelType::DuiDui);
}

}  // namespace carbox::content
