#pragma once

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace carbox {

/// Asks whether to leave the game.
class ExitAppPanel : public Component {
 public:
  void Exit() { World::Quit(); }
  void Cancel() { Destroy(Object()); }
};

}  // namespace carbox
