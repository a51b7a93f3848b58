#pragma once

#include "engine/ui/node.h"

namespace carbox::content {

/// The debug scene "PaintingDemoScene": the first car under the plain orbit camera, with the tyre page.
void RegisterPaintingDemo();
/// A screen for a UIManager.
ui::Node TireSizePage();

}  // namespace carbox::content
