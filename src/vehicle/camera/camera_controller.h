#pragma once

#include "engine/core/game_object.h"

namespace carbox {

/// Raised on the camera's object with the `GameObject*` of the vehicle that it now follows, or none.
inline constexpr const char* kCameraAttachCharacterEvent = "OnCameraAttachCharacter";
/// Raised on a vehicle with the `CameraController*` that now follows it, or none.
inline constexpr const char* kVehicleAttachCameraEvent = "OnVehicleAttachCamera";

/// Says which vehicle the camera on its object follows.
class CameraController : public Component {
 public:
  bool initVehicleOnAwake = true;
  Ref<GameObject> vehicle;
  bool autoFindVehicle = true;

  GameObject* Vehicle() const { return vehicle.Get(); }
  void SetVehicle(GameObject* value) { InitVehicle(value); }

  void Start() override;
  void InitVehicle(GameObject* newVehicle);
};

}  // namespace carbox
