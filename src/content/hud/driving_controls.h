#pragma once

#include "engine/ui/node.h"

namespace carbox::content {

/// Everything that drives the car: steering at the bottom left, pedals and dial at the bottom right, and the camera
/// and lamp switches at the top right. It carries the scene's control settings.
ui::Node DrivingControls();
/// The rev counter with speed, gear and boost.
ui::Node SpeedDial(bool isOnline);

}  // namespace carbox::content
