#pragma once

#include <typeinfo>

#include "engine/core/game_object.h"

namespace carbox {

/// An object template: a function that fills an empty object with children and components. May be none.
class Prefab {
 public:
  using Builder = std::function<void(GameObject& root)>;

  Prefab() = default;
  /// Instances are named after the last part of `resourcePath`.
  Prefab(std::string resourcePath, Builder builder) : path(std::move(resourcePath)), build(std::move(builder)) {}

  explicit operator bool() const { return static_cast<bool>(build); }
  const std::string& Path() const { return path; }
  std::string Name() const { return path.substr(path.rfind('/') + 1); }
  /// Runs the builder on an existing object, for a template that extends another. None adds nothing.
  void BuildInto(GameObject& root) const {
    if (build) build(root);
  }

 private:
  std::string path;
  Builder build;
};

/// Makes an instance, whose components wake once it is complete.
GameObject& Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
/// The instance has this world pose before it wakes.
GameObject& Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, GameObject* parent = nullptr);

/// Templates and shared assets by path. The content registers them; the game asks for them.
class Resources {
 public:
  static void Register(const std::string& path, Prefab::Builder builder);
  /// None when nothing is registered there.
  static Prefab FindPrefab(std::string_view path);

  /// `make` runs on the first Load, and its result is kept for the run.
  template <class T>
  static void Provide(std::string_view path, std::function<std::shared_ptr<T>()> make) {
    ProvideAny(typeid(T), path, [make = std::move(make)]() -> Any { return make(); });
  }
  /// None when no `T` is provided there.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(LoadAny(typeid(T), path)));
  }
  /// Provide and Load in one, for assets that code makes where it needs them.
  template <class T>
  static std::shared_ptr<T> Cached(std::string_view path, const std::function<std::shared_ptr<T>()>& make) {
    if (auto known = Load<T>(path)) return known;
    Provide<T>(path, [made = make()] { return made; });
    return Load<T>(path);
  }

 private:
  using Any = std::shared_ptr<const void>;

  static void ProvideAny(const std::type_info& type, std::string_view path, std::function<Any()> make);
  static Any LoadAny(const std::type_info& type, std::string_view path);
};

}  // namespace carbox
