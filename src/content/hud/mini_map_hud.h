#pragma once

#include "engine/ui/fwd.h"

namespace carbox::content {

/// The small map of free roam, its full-screen form and the bubble over a tapped icon. It hides in other levels.
ui::Node MiniMapHud();

}  // namespace carbox::content
