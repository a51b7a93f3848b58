#pragma once

#include "engine/core/game_object.h"

namespace carbox {

/// The refit workshop's list of engine parts.
class CarEnginePanel : public Component {
 public:
  // TODO: show the first tab.
  void onInit() {}
};

}  // namespace carbox
