#pragma once

#include "engine/core/game_object.h"

namespace carbox {

/// The hub of the refit workshop.
class CarRefitPanel : public Component {
 public:
  // TODO: show the hub's main group.
  void onInit() {}
};

}  // namespace carbox
