#pragma once

#include "engine/core/game_object.h"

namespace carbox {

/// Moves `object` that share of the way to a world pose.
inline void GlideTo(GameObject& object, Vec3 position, Quat rotation, float share) {
  object.SetPose(Lerp(object.Position(), position, share), Lerp(object.Rotation(), rotation, share));
}

inline void GlideTo(GameObject& object, const GameObject& target, float share) {
  GlideTo(object, target.Position(), target.Rotation(), share);
}

}  // namespace carbox
