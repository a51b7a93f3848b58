/*
 * Links the decal manager and the showroom camera both ways: a routine waits for the manager and
 * wires them once, and Update refills an empty target.
 */
#include "painting/tools/decal_and_camera_bridge.h"

#include "engine/render/camera.h"
#include "painting/decals/decal_manager.h"
#include "vehicle/showroom/focus_rotate_camera.h"

namespace carbox {

Routine DecalAndCameraBridge::Bind() {
  while (!DecalManager::Instance()) co_await EndOfFrame();
  focusRotateCamera = Object().GetInChildren<FocusRotateCamera>();
  if (!focusRotateCamera) co_return;
  DecalManager& manager = *DecalManager::Instance();
  focusRotateCamera->target = manager.cameraTarget;
  manager.cameraVinylsComp = focusRotateCamera->mainCamera;
  manager.cameraVinyls = focusRotateCamera->mainCamera->Object();
  manager.spotObj = spotObj;
}

void DecalAndCameraBridge::Update() {
  const DecalManager* manager = DecalManager::Instance();
  // Covers a target still empty when Bind copied it; one already set is left alone.
  if (manager && focusRotateCamera && !focusRotateCamera->target) focusRotateCamera->target = manager->cameraTarget;
}

}  // namespace carbox
