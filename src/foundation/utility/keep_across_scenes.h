#pragma once

#include "engine/core/game_object.h"

namespace carbox {
inline namespace Tovra {
inline namespace Utility {

/// Lets its object outlive scene loads.
class KeepAcrossScenesBehaviour : public Component {
 public:
  void Awake() override { KeepAcrossScenes(Object()); }
};

}  // namespace Utility
}  // namespace Tovra
}  // namespace carbox
