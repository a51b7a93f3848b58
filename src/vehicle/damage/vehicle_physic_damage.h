#pragma once

#include "engine/core/game_object.h"

namespace carbox {

/// Turns a car's crashes into dents, broken glass and lost parts.
// TODO: the damage model.
class VehiclePhysicDamage : public Component {
 public:
  void Repair() {}
  void ResetPosition(const GameObject* /*targetPoint*/) {}
};

}  // namespace carbox
