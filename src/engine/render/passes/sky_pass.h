#pragma once

#include "engine/render/passes/frame.h"

namespace carbox {

/// Fills whatever is still at the far plane with the frame's sky.
void DrawSky(const Frame& frame, const Camera& camera);
/// Draws a sky of `sky` over the whole of the current target, for GL to compile what `DrawSky` needs beforehand.
void RehearseSky(const Atmosphere& sky);

}  // namespace carbox
