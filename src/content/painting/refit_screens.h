#pragma once

#include "engine/ui/node.h"

namespace carbox {
class MainPanel;
}

namespace carbox::content {

/// The refit workshop of the main menu: a CarRefitPanel over its parts, gearbox, suspension, balance and colour views.
ui::Node RefitHub(MainPanel& menu);
/// The TruckFactoryColorPane that recolours the car on show for a key.
ui::Node BodyColourPane();

}  // namespace carbox::content
