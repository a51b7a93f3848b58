/*
 * Leads from scene to scene. Offline switches use the loading manager's transition screen when
 * there is a manager, online ones go through the room client, and a reload asks the scene loader
 * directly. Offline switches and reloads first set the time scale to 1, so that a pause is not
 * carried over.
 */
#include "foundation/flow/game_scene_manager.h"

#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/net/room_client.h"
#include "foundation/flow/loading_manager.h"
#include "vehicle/catalogue/car_config.h"

namespace carbox {
namespace {

void SwitchTo(const std::string& sceneName, float delayTime) {
  Time::SetScale(1);
  // Without a manager the scene loads at once and `delayTime` is ignored.
  if (LoadingManager* loader = LoadingManager::Instance())
    loader->ChangeScene(sceneName, delayTime);
  else
    Scenes::Load(sceneName);
}

const char* OfflineSceneName(SceneType sceneType) {
  if (sceneType == SceneType::CarTest) return "CarTestScene";
  // Types without a case of their own end up in the city.
  return sceneType == SceneType::CrashRoom ? "CrashRoomScene" : "CityScene";
}

}  // namespace

void GameSceneManager::EnterMenuScene() {
  CleanupScene();
  SwitchTo(menuScene, 0);
}

void GameSceneManager::EnterGameScene(SceneType sceneType, float delayTime) {
  // Comes before the car data is set, so a repeated request changes nothing.
  if (IsSwitching()) return;
  CarConfig::SetCurrentCarData();
  SwitchTo(OfflineSceneName(sceneType), delayTime);
}

void GameSceneManager::EnterOnlineGameScene(SceneType sceneType) {
  if (sceneType == SceneType::DuiDui) net::Rooms().LoadLevel("DuiDuiScene");
  if (sceneType == SceneType::City) net::Rooms().LoadLevel("CityScene");
}

void GameSceneManager::ReactiveScene() {
  Time::SetScale(1);
  Scenes::Load(Scenes::ActiveName());
}

bool GameSceneManager::IsSwitching() {
  const LoadingManager* loader = LoadingManager::Instance();
  // The manager is asked too, because during its delay no scene is loading yet.
  return Scenes::IsLoading() || (loader && loader->IsSwitching());
}

void GameSceneManager::CleanupScene() {
  if (GameObject* workshop = GameObject::Find("PaintingSystem")) DestroyNow(*workshop);
}

}  // namespace carbox
