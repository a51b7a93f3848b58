#pragma once

#include "engine/ui/node.h"

namespace carbox::content {

/// The HUD's radio, 400 × 84; its list of stations drops down from it.
ui::Node RadioPane();

}  // namespace carbox::content
