#pragma once

#include <vector>

#include "engine/math/rotation.h"

namespace carbox {
class GameObject;
}

namespace carbox::content {

/// One flight of a level's intro.
struct Flight {
  std::vector<Pose> points;  ///< of the camera, in the level's space
  float speed = 2;           ///< m/s
};

/// Gives a level an opening fly-through with its own camera and black cover.
void AddFlyThrough(GameObject& level, const std::vector<Flight>& flights, float farClip = 1000);

}  // namespace carbox::content
