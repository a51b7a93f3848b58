#pragma once

#include <map>
#include <unordered_map>

#include "engine/core/resources.h"

namespace carbox {

/// Reuses instances of templates. They live under the pool's object, and are inactive while they wait.
class ObjectPool : public Component {
 public:
  /// The instance has its pose before it is activated. A reused one gets OnEnable again, but no Awake or Start.
  GameObject& Spawn(const Prefab& prefab, Vec3 position, Quat rotation);
  /// False when `instance` is not out from this pool.
  bool Despawn(GameObject& instance);
  void DespawnAll();
  /// Builds instances ahead of time, until `count` of them wait.
  void Preload(const Prefab& prefab, int count);

  bool IsSpawned(const GameObject& instance) const { return spawned.contains(instance.Id()); }
  int SpawnedCount() const;

 private:
  struct Loan {
    Ref<GameObject> instance;
    std::string path;
  };

  GameObject& MakeInactive(const Prefab& prefab);

  std::map<ObjectId, Loan> spawned;
  std::unordered_map<std::string, std::vector<Ref<GameObject>>> waiting;  ///< by template path
};

}  // namespace carbox
