#pragma once

#include "engine/core/game_object.h"

namespace carbox {

/// Colours the car on show.
class TruckFactoryColorPane : public Component {
 public:
  // TODO: take the showroom's car as the one to colour.
  void onInit() {}
};

}  // namespace carbox
