#pragma once

#include "engine/core/game_object.h"

namespace carbox {

/// A car's health, by area and in all.
class CarDamageController : public Component {
 public:
  // TODO: true while the engine is wrecked.
  bool IsDestroy() const { return false; }
};

}  // namespace carbox
