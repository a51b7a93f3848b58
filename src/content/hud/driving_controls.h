#pragma once

#include "engine/math/vector.h"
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

/// Where the speed dial sits on a canvas of a size, in canvas units: its bottom right corner from the canvas's.
struct DialSpot {
  Vec2 offset;
  float scale = 1;
};
/// Beside the pedals while the chase view leaves room there between them and the car; on a narrower screen, over them.
DialSpot SpeedDialSpot(Vec2 canvasSize);

}  // namespace carbox::content
