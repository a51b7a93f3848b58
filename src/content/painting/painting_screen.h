#pragma once

#include "engine/ui/node.h"

namespace carbox::content {

/// The painting screen of the menu: a PaintingSystemPanel with its panes, the decal tool and its pop-ups.
ui::Node PaintingScreen();

}  // namespace carbox::content
