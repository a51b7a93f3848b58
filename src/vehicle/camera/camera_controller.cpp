/*
 * Hands the camera over by events: the old vehicle is told first, then the camera's own object,
 * then the new vehicle.
 */
#include "vehicle/camera/camera_controller.h"

#include "foundation/events/event_handler.h"
#include "vehicle/input/vehicle_base.h"

namespace carbox {

void CameraController::Start() {
  if (const auto* found = autoFindVehicle ? GameObject::FindFirst<VehicleBase>() : nullptr) vehicle = found->Object();
  GameObject* followed = vehicle.Get();
  if (!followed) return SetEnabled(false);
  if (!initVehicleOnAwake) return;
  // InitVehicle returns early for the vehicle already held, and `vehicle` is set by now; letting
  // go of it first makes the attach events go out.
  InitVehicle(nullptr);
  InitVehicle(followed);
}

void CameraController::InitVehicle(GameObject* newVehicle) {
  if (vehicle == newVehicle) return;
  if (vehicle) EventHandler::ExecuteEvent<CameraController*>(*vehicle, kVehicleAttachCameraEvent, nullptr);
  SetEnabled(newVehicle != nullptr);
  vehicle = newVehicle;
  EventHandler::ExecuteEvent(Object(), kCameraAttachCharacterEvent, newVehicle);
  if (newVehicle) EventHandler::ExecuteEvent(*newVehicle, kVehicleAttachCameraEvent, this);
}

}  // namespace carbox
