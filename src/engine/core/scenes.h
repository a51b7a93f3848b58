#pragma once

#include <deque>

#include "engine/core/resources.h"

namespace carbox {

/// Collects the objects of a scene. They all sleep until the scene is complete and the old one is gone, and then wake
/// in the order in which they were added. So a builder sets fields, and leaves looking for singletons to Awake or
/// Start.
class SceneBuilder {
 public:
  using Builder = std::function<void(SceneBuilder&)>;

  GameObject& Add(std::string name) { return GameObject::Create(std::move(name)); }
  GameObject& Add(const Prefab& prefab) { return Instantiate(prefab); }
  /// Puts off a slow piece of the building, so that a background load can spread it over frames.
  void Later(Builder step) { steps.push_back(std::move(step)); }

 private:
  friend class Scenes;

  std::deque<Builder> steps;
};

/// A scene that is being built in the background.
struct SceneLoad {
  /// Where `progress` rests while the scene is built but not yet allowed in.
  static constexpr float kBuilt = 0.9f;

  float progress = 0;
  bool allowActivation = true;
  bool isDone = false;
};

/// The scenes by name, and the change from one to the next, which happens at the end of a frame.
class Scenes {
 public:
  static void Register(std::string name, SceneBuilder::Builder builder);
  /// A scene that exists only with `--dev`.
  static void RegisterDev(std::string name, SceneBuilder::Builder builder);
  static bool Exists(std::string_view name);
  static std::vector<std::string> DevSceneNames();

  /// Either load replaces one that is under way. An unknown name is logged and gives false, or none.
  static bool Load(std::string_view name);
  static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
  static bool IsLoading();

  static const std::string& ActiveName();
  /// Raised with the scene's name after its creation callbacks and before its start callbacks.
  static Event<const std::string&>& Loaded();
  /// Raised once a background load has built the whole of its scene, with the scene's sleeping roots, a frame before it
  /// may come in: what it will draw can be made ready then, behind the loading screen, rather than in its first frames.
  static Event<const std::vector<Ref<GameObject>>&>& Built();

 private:
  friend class World;

  static void Advance();
  static void RunSteps(size_t most);
};

}  // namespace carbox
