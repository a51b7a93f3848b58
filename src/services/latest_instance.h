#pragma once

#include "engine/core/game_object.h"

namespace carbox {

/// The base of the publishing layer's managers. Unlike a scene singleton, the one that woke last is the instance.
template <class T>
class LatestInstance : public Component {
 public:
  /// None before one has woken and after it is destroyed.
  static T* Instance() { return static_cast<T*>(latest.Get()); }

  void Awake() override { latest = this; }

 private:
  static inline Ref<Component> latest;
};

}  // namespace carbox
