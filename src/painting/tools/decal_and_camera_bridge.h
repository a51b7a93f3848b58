#pragma once

#include "engine/core/game_object.h"

namespace carbox {

class FocusRotateCamera;

/// Hands the showroom camera under it to the decal manager, and has that camera circle the manager's target.
class DecalAndCameraBridge : public Component {
 public:
  Ref<GameObject> spotObj;  ///< the projector's handle; a child of the camera, or the selected layer would wander

  void Start() override { StartRoutine(Bind()); }
  void Update() override;

 private:
  Routine Bind();

  Ref<FocusRotateCamera> focusRotateCamera;
};

}  // namespace carbox
