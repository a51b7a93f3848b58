#pragma once

#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace carbox {

namespace detail {
/// True inside an online room for an object that this client owns.
bool IsOwnNetworkObject(const GameObject& object);
/// A class's name as it is written in the source, without the game's namespace.
std::string TypeName(const std::type_info& type);
}  // namespace detail

inline namespace Tovra {
inline namespace Template {

/// A component of which a scene provides one. A subclass that overrides Awake or OnDestroy calls this class's first.
///
/// The first to wake is the instance, and later copies stay alive but unregistered. Online, the copy that this client
/// owns takes over.
template <class T>
class SingletonBehaviour : public Component {
 public:
  /// None when the scene has none: it never searches and never creates.
  static T* Instance() { return static_cast<T*>(uniqueInstance.Get()); }
  static bool Exists() { return static_cast<bool>(uniqueInstance); }

  void Awake() override {
    if (!uniqueInstance || detail::IsOwnNetworkObject(Object())) uniqueInstance = this;
  }
  void OnDestroy() override {
    if (uniqueInstance.Get() == this) uniqueInstance = nullptr;
  }

 private:
  static inline Ref<Component> uniqueInstance;
};

/// A component that makes its own persistent object on first use. Further copies destroy themselves.
template <class T>
class SingletonSpawningBehaviour : public Component {
 public:
  /// None only while the game is quitting.
  static T* Instance() {
    if (!uniqueInstance && !applicationQuitting) {
      GameObject& object = GameObject::Create("Singleton " + detail::TypeName(typeid(T)));
      uniqueInstance = &object.Add<T>();
      KeepAcrossScenes(object);
    }
    return applicationQuitting ? nullptr : static_cast<T*>(uniqueInstance.Get());
  }
  static T* Get() { return Instance(); }
  static bool Exists() { return static_cast<bool>(uniqueInstance); }

  void Awake() override {
    if (!uniqueInstance) uniqueInstance = this;
    if (uniqueInstance.Get() != this) Destroy(Object());
  }
  void OnApplicationQuit() override {
    if (std::exchange(applicationQuitting, true)) return;
    // Quitting lasts until the world is gone; a world made after it, as in a run of benchmarks, starts afresh.
    detail::AtWorldEnd([] { applicationQuitting = false; });
  }
  void OnDestroy() override {
    if (uniqueInstance.Get() == this) uniqueInstance = nullptr;
  }

 private:
  static inline Ref<Component> uniqueInstance;
  static inline bool applicationQuitting = false;
};

/// A plain object that is made on first use. Constructing a second one throws.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (!mUniqueInstance) mUniqueInstance = std::make_unique<T>();
    return *mUniqueInstance;
  }
  static bool Exists() { return mUniqueInstance != nullptr; }
  static void ClearInstance() { mUniqueInstance.reset(); }

 protected:
  Singleton() {
    if (Exists())
      throw std::logic_error("Singleton [" + detail::TypeName(typeid(T)) + "] cannot be manually instantiated.");
  }

 private:
  static inline std::unique_ptr<T> mUniqueInstance;
};

}  // namespace Template
}  // namespace Tovra
}  // namespace carbox
