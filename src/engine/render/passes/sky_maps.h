#pragma once

#include "engine/render/environment.h"
#include "engine/render/texture.h"

namespace carbox {

/// What shiny things mirror above the horizon, as `Reflection` in scene.glsl reads it.
Texture& ReflectionMap(Reflections kind);

/// The tiling cloud pattern of sky.glsl.
Texture& CloudMap();

}  // namespace carbox
