#pragma once

#include "engine/core/resources.h"

namespace carbox {

/// Points at a resource by its path, and loads it only when asked.
class AssetLink {
 public:
  AssetLink() = default;
  explicit AssetLink(std::string resourcePath, bool caches = false)
      : cachesReference(caches), path(std::move(resourcePath)) {}

  /// None when the path loads nothing, or something that is no `T`.
  template <class T>
  std::shared_ptr<T> Asset() const {
    if (asset) return *assetType == typeid(T) ? std::static_pointer_cast<T>(asset) : nullptr;
    std::shared_ptr<T> loaded = Load<T>();
    if (cachesReference) {
      asset = loaded;
      assetType = &typeid(T);
    }
    return loaded;
  }
  void ClearCachedReference() { asset.reset(); }

  bool CachesReference() const { return cachesReference; }
  void SetCachesReference(bool value) {
    cachesReference = value;
    if (!value) ClearCachedReference();
  }
  const std::string& Path() const { return path; }
  /// Whatever is cached stays.
  void SetPath(std::string value) { path = std::move(value); }

  /// The same link with nothing cached.
  AssetLink Clone() const { return AssetLink(path, cachesReference); }
  bool operator==(const AssetLink& other) const { return path == other.path; }

 private:
  template <class T>
  std::shared_ptr<T> Load() const {
    if constexpr (std::is_same_v<T, Prefab>) {
      Prefab prefab = Resources::FindPrefab(path);
      return prefab ? std::make_shared<Prefab>(std::move(prefab)) : nullptr;
    } else {
      return Resources::Load<T>(path);
    }
  }

  bool cachesReference = false;
  mutable std::shared_ptr<void> asset;
  mutable const std::type_info* assetType = nullptr;
  std::string path;
};

}  // namespace carbox

template <>
struct std::hash<carbox::AssetLink> {
  size_t operator()(const carbox::AssetLink& link) const { return std::hash<std::string>()(link.Path()); }
};
