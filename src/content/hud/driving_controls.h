#pragma once

#include "engine/ui/fwd.h"
#include "engine/ui/node.h"

namespace carbox {
class SceneBuilder;
}

namespace carbox::content {

/// Everything that drives the car: steering at the bottom left, pedals and dial at the bottom right, and the camera
/// and lamp switches at the top right. It carries the scene's control settings.
ui::Node DrivingControls();
/// For a test yard: a game canvas with the driving controls, and a line at the top left bound to `caption`.
void AddYardCanvas(SceneBuilder& scene, Ref<ui::Text>& caption);
/// The rev counter with speed, gear and boost.
ui::Node SpeedDial(bool isOnline);

}  // namespace carbox::content
