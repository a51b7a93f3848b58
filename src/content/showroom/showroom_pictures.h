#pragma once

#include "engine/render/bitmap.h"

namespace carbox::content {

/// The waterfront at dusk that the windows look out on.
Bitmap DrawSkyline();
/// The game's name in lights, on nothing.
Bitmap DrawShowroomSign();

}  // namespace carbox::content
