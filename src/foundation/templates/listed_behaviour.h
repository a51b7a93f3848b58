#pragma once

#include <vector>

#include "engine/core/game_object.h"

namespace carbox {
inline namespace Tovra {
inline namespace Template {

/// A component whose live instances are listed. A subclass that overrides Awake or OnDestroy calls this class's first.
template <class T>
class ListedBehaviour : public Component {
 public:
  /// In the order in which they woke. Walk it by index where the loop may make or destroy one.
  static const std::vector<Ref<T>>& All() { return m_all; }
  static void NewList() { m_all.clear(); }

  void Awake() override { m_all.emplace_back(static_cast<T*>(this)); }
  void OnDestroy() override {
    std::erase_if(m_all, [this](const Ref<T>& each) { return each.Id() == Id() || !each; });
  }

 private:
  static inline std::vector<Ref<T>> m_all;
};

}  // namespace Template
}  // namespace Tovra
}  // namespace carbox
