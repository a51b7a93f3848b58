#pragma once

#include "engine/core/game_object.h"

namespace carbox {

class VehicleController;

enum class LampType { HeadLight, BrakeLight, ReverseLight, IndicatorLeft, IndicatorRight };

/// One lamp of the car above it, on an object at the bulb that faces the way it shines. It follows the car's pedals
/// and switches.
class VehicleLight : public Component {
 public:
  explicit VehicleLight(LampType lampType = LampType::HeadLight) : type(lampType) {}

  LampType type;
  Ref<GameObject> lens;  ///< its renderer's own material glows with the lamp; lamps of a kind may share one

  /// 0..1
  float Brightness() const { return brightness; }

  void Start() override;
  void Update() override;

 private:
  float Wanted() const;

  Ref<VehicleController> car;
  float brightness = 0;
};

}  // namespace carbox
