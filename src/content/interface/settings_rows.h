#pragma once

#include "engine/ui/fwd.h"

namespace carbox::content {

/// The rows of the menu's settings page, with control settings of their own to edit.
ui::Node MenuSettingRows();
/// The rows of the pause page, which edit the scene's control settings and the player's car as well.
ui::Node PauseSettingRows();

}  // namespace carbox::content
