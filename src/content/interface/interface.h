#pragma once

#include "engine/ui/fwd.h"

namespace carbox::content {

/// The shared templates of the interface, and its click sound.
void RegisterInterface();

/// The two overlays that a UIManager may hold; both start hidden.
ui::Node AlertScreen();
ui::Node WaitingScreen();

}  // namespace carbox::content
