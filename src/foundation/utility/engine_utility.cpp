#include "foundation/utility/engine_utility.h"

#include "engine/render/camera.h"
#include "vehicle/camera/camera_controller.h"

namespace carbox {

Camera* EngineUtility::FindCamera(const GameObject* character) {
  if (Camera* own = SearchForCamera(character)) return own;
  Camera* any = SearchForCamera(nullptr);
  return any && !any->Object().Get<CameraController>()->Vehicle() ? any : nullptr;
}

Camera* EngineUtility::SearchForCamera(const GameObject* character) {
  const auto follows = [&](const CameraController* rig) { return rig && (!character || rig->Vehicle() == character); };
  if (Camera* main = Camera::Main(); main && follows(main->Object().Get<CameraController>())) return main;
  for (const CameraController* rig : GameObject::FindAll<CameraController>())
    if (follows(rig)) return rig->Object().Get<Camera>();
  return nullptr;
}

}  // namespace carbox
