/*
 * Lends out instances and takes them back, building a new one only when no living spare waits
 * under the template's path. Spawn notes the loan by object id, and Despawn reads the path in it
 * to find the list to return to. Both tables hold weak handles, so an instance destroyed elsewhere
 * reads as none.
 */
#include "engine/core/object_pool.h"

namespace carbox {

GameObject& ObjectPool::MakeInactive(const Prefab& prefab) {
  return GameObject::Build(prefab.Name(), &Object(), [&](GameObject& root) {
    prefab.BuildInto(root);
    root.SetActive(false);
  });
}

GameObject& ObjectPool::Spawn(const Prefab& prefab, Vec3 position, Quat rotation) {
  std::erase_if(spawned, [](const auto& loan) { return !loan.second.instance; });
  auto& spares = waiting[prefab.Path()];
  GameObject* instance = nullptr;
  // Spares destroyed while they waited are dropped on the way. The pop also runs after a hit, so
  // the instance taken leaves the list.
  for (; !instance && !spares.empty(); spares.pop_back()) instance = spares.back().Get();
  if (!instance) instance = &MakeInactive(prefab);

  spawned[instance->Id()] = {instance, prefab.Path()};
  instance->SetPose(position, rotation);
  instance->SetActive(true);
  return *instance;
}

bool ObjectPool::Despawn(GameObject& instance) {
  const auto loan = spawned.extract(instance.Id());
  if (!loan) return false;
  instance.SetActive(false);
  instance.SetParent(&Object());
  waiting[loan.mapped().path].push_back(instance);
  return true;
}

void ObjectPool::DespawnAll() {
  // Walks a copy, because Despawn extracts from `spawned`.
  for (const auto& [id, loan] : std::map(spawned))
    if (loan.instance) Despawn(*loan.instance);
}

void ObjectPool::Preload(const Prefab& prefab, int count) {
  auto& spares = waiting[prefab.Path()];
  while (std::ssize(spares) < count) spares.push_back(MakeInactive(prefab));
}

int ObjectPool::SpawnedCount() const {
  return static_cast<int>(
      std::count_if(spawned.begin(), spawned.end(), [](const auto& loan) { return bool(loan.second.instance); }));
}

}  // namespace carbox
