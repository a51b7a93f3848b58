#pragma once

#include "engine/core/scenes.h"

namespace carbox::content {

/// The publishing layer's templates and debug scenes.
void RegisterServices();

/// The SDK root, with everything that lives under it for the rest of the run. Adds nothing when there already is one.
void AddSdkRoot(SceneBuilder& scene);

}  // namespace carbox::content
