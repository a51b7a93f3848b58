#pragma once

#include "engine/physics/collider.h"
#include "vehicle/player/player_controller.h"

namespace carbox {

/// Whether a collider that entered a goal is part of the local player's car.
inline bool IsPlayerCar(const Collider& collider) {
  return PlayerController::Exists() && collider.Object().IsUnder(PlayerController::Instance()->Object());
}

}  // namespace carbox
