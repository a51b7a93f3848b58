#pragma once

#include <unordered_map>

#include "engine/core/game_object.h"

namespace carbox {

/// Owns every object and decides when it goes. Internal to the core.
class Hierarchy {
 public:
  /// In order of creation.
  std::vector<GameObject*> roots;

  GameObject& Own(std::unique_ptr<GameObject> object);
  size_t ObjectCount() const { return objects.size(); }
  static void MakePersistent(GameObject& root) { root.persistent = true; }

  void Doom(GameObject& object, float delay);
  void Doom(Component& component) { doomedComponents.push_back(component); }
  /// Sends `components` their last callbacks, then takes `object` and all under it out of the world.
  void Dismantle(GameObject& object, const std::vector<Component*>& components);
  /// Keeps a dead thing's memory until the frame ends, since a caller further up may still be inside it.
  void Bury(std::unique_ptr<Tracked> dead) { graveyard.push_back(std::move(dead)); }
  void DestroyDoomed();

  /// Roots that `build` creates belong to the next scene and sleep until WakeNextScene.
  void BuildNextScene(const Action& build);
  /// True when `object` is such a root.
  bool HoldForNextScene(GameObject& object);
  void WakeNextScene();
  /// The roots of the next scene, built and still asleep.
  const std::vector<Ref<GameObject>>& NextScene() const { return nextScene; }
  void DiscardNextScene();
  void DestroyScene();
  void DestroyEverything();

 private:
  struct Doomed {
    Ref<GameObject> object;
    double time;
  };

  void DestroyRootsWhere(bool (*matches)(const GameObject&));

  std::unordered_map<ObjectId, std::unique_ptr<GameObject>> objects;
  std::vector<Doomed> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
  std::vector<std::unique_ptr<Tracked>> graveyard;
  std::vector<Ref<GameObject>> nextScene;
  bool buildingNextScene = false;
};

}  // namespace carbox
