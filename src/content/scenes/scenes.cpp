/*
 * Registers one builder function per scene name and provides the two wallet prices as named
 * resources. A builder fills the SceneBuilder it is given by calling the Add functions of the
 * other content modules in a fixed order. The city scene also goes through AddGameShell, which
 * picks the level to play and returns the game canvas so that further panels can be attached to
 * it.
 */
#include "content/scenes/scenes.h"

#include "content/city/city.h"
#include "content/city/city_sky.h"
#include "content/garage/garage.h"
#include "content/levels/level_catalogue.h"
#include "content/online/online.h"
#include "content/screens/screens.h"
#include "content/services/services.h"
#include "content/traffic/traffic.h"
#include "content/sounds/sounds.h"
#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "foundation/clock/cn_time_data_manager.h"
#include "foundation/flow/loading_manager.h"
#include "foundation/flow/loading_menu.h"
#include "foundation/utility/keep_across_scenes.h"
#include "foundation/wallet/player_energy_data_manager.h"
#include "foundation/wallet/price_data.h"
#include "modes/levels/game_controller.h"
#include "modes/menus/menu_controller.h"

namespace carbox::content {
namespace {

void ProvidePrice(const std::string& id, const std::string& showName, const std::string& icon) {
  // The lambda captures by value, so it holds its own copies of the strings and stays valid after
  // the caller's temporaries are gone. The id "Money" gives the resource path "Price/Money".
  Resources::Provide<PriceDataBase>("Price/" + id, [=] {
    auto price = std::make_shared<GamePriceData>();
    price->id = id;
    price->showName = showName;
    price->sprite = icon;
    return price;
  });
}

void BuildCityScene(SceneBuilder& scene) {
  AddCitySky(scene);
  AddCity(scene);
  AddCityTraffic(scene);
  // The inner call runs first because its result is an argument: the rig, sounds, canvas and
  // GameController are in the scene before the online panels are added.
  AddOnlineGamePanels(scene, AddGameShell(scene, FirstLevelOf(LevelType::Free)));
}

}  // namespace

void AddLastingObjects(SceneBuilder& scene) {
  if (LoadingManager::Exists()) return;  // a second singleton would never be destroyed
  GameObject& managers = scene.Add("GameManagers");
  managers.Add<KeepAcrossScenesBehaviour>();
  managers.Add<LoadingManager>();
  managers.Add<CNTimeDataManager>();
  managers.Add<PlayerEnergyDataManager>();
  AddSdkRoot(scene);
  AddPublicCanvas(scene);
}

void BuildLoadingScene(SceneBuilder& scene) {
  AddLastingObjects(scene);
  AddTitleScreen(scene).Add<LoadingMenu>();
}

void BuildTransitionScene(SceneBuilder& scene) { AddTransitionScreen(scene); }

void BuildMenuScene(SceneBuilder& scene) {
  AddLevelCatalogue(scene);
  AddShowroom(scene);
  AddMenuCanvas(scene);
  scene.Add("MenuController").Add<MenuController>();
}

GameCanvas& AddGameShell(SceneBuilder& scene, LevelDataPtr ownLevel) {
  const std::string chosen = Settings::Text("level");
  AddPlayerRig(scene);
  AddGameSounds(scene);
  GameCanvas& canvas = AddGameCanvas(scene);
  // With an empty "level" setting the scene's own level is moved in; otherwise `ownLevel` is left
  // alone and the level is looked up by the id in the setting.
  scene.Add("GameController").Add<GameController>().levelData =
      chosen.empty() ? std::move(ownLevel) : FindLevel(chosen);
  return canvas;
}

void RegisterScenes() {
  ProvidePrice("Money", "金币", "money");
  ProvidePrice("Key", "钥匙", "key");
  Scenes::Register("LoadingScene", BuildLoadingScene);
  Scenes::Register("TransitionScene", BuildTransitionScene);
  Scenes::Register("MenuScene", BuildMenuScene);
  Scenes::Register("CityScene", BuildCityScene);
}

}  // namespace carbox::content
