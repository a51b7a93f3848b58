#pragma once

#include "engine/render/passes/frame.h"

namespace carbox {

/// Fills whatever is still at the far plane with the frame's sky.
void DrawSky(const Frame& frame, const Camera& camera);

}  // namespace carbox
