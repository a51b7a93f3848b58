#pragma once

#include "engine/ui/node.h"

namespace carbox::adverts {

struct Clip;

/// Plays `clip` in step with the Presenter, at `zoom` times its own size: once in `seconds`, or for 0 in a loop.
ui::Node ClipStage(const Clip& clip, float zoom, float seconds);

}  // namespace carbox::adverts
