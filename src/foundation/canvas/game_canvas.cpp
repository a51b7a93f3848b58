/*
 * Completes the singleton's own waking, then finds the control setting among its children.
 */
#include "foundation/canvas/game_canvas.h"

#include "vehicle/input/control_setting.h"

namespace carbox {

void GameCanvas::Awake() {
  SingletonBehaviour::Awake();
  settingControl = Object().GetInChildren<ControlSettingBase>();
}

}  // namespace carbox
