/*
 * Keeps templates by path and assets by type and path, and builds instances from the templates.
 * ProvideAny stores only the maker; the first LoadAny runs it and keeps the result. Both forms of
 * Instantiate fill the root inside the Build callback, so components wake with their children and
 * pose in place.
 */
#include "engine/core/resources.h"

#include <map>
#include <typeindex>

#include "engine/core/world.h"

namespace carbox {
namespace {

struct Registry {
  struct Asset {
    std::function<std::shared_ptr<const void>()> make;
    std::shared_ptr<const void> made;
  };

  std::map<std::string, Prefab, std::less<>> prefabs;
  std::map<std::type_index, std::map<std::string, Asset, std::less<>>> assets;
};

}  // namespace

GameObject& Instantiate(const Prefab& prefab, GameObject* parent) {
  return GameObject::Build(prefab.Name(), parent, [&](GameObject& root) { prefab.BuildInto(root); });
}

GameObject& Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, GameObject* parent) {
  return GameObject::Build(prefab.Name(), parent, [&](GameObject& root) {
    prefab.BuildInto(root);
    root.SetPose(position, rotation);
  });
}

void Resources::Register(const std::string& path, Prefab::Builder builder) {
  Shared<Registry>().prefabs[path] = Prefab(path, std::move(builder));
}

Prefab Resources::FindPrefab(std::string_view path) {
  const auto& prefabs = Shared<Registry>().prefabs;
  const auto found = prefabs.find(path);
  return found == prefabs.end() ? Prefab() : found->second;
}

void Resources::ProvideAny(const std::type_info& type, std::string_view path, std::function<Any()> make) {
  // Providing again for the same type and path drops the kept result, so the next load runs the
  // new maker.
  Shared<Registry>().assets[type][std::string(path)] = {std::move(make), nullptr};
}

Resources::Any Resources::LoadAny(const std::type_info& type, std::string_view path) {
  auto& assets = Shared<Registry>().assets[type];
  const auto found = assets.find(path);
  if (found == assets.end()) return nullptr;
  Registry::Asset& asset = found->second;
  // A maker that gives null runs again on the next load. Map nodes do not move, so `asset` stays
  // valid if the maker provides other assets.
  if (!asset.made) asset.made = asset.make();
  return asset.made;
}

}  // namespace carbox
