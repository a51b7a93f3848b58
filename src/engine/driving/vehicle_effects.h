#pragma once

#include <array>
#include <optional>

#include "engine/driving/skid_marks.h"

namespace carbox {

class ContactShadow;
class Light;
class ParticleSystem;
class VehicleController;

/// Everything that a driven car gives off: it adds VehicleSound, and makes skid marks, tyre smoke, exhaust flames and
/// the headlights' beam, and keeps the car's shadow on the ground. Goes beside the VehicleController.
class VehicleEffects : public Component {
 public:
  std::vector<Ref<GameObject>> exhausts;  ///< at the tail pipes, facing backward

  void Start() override;
  void Update() override;

 private:
  void MarkAndSmoke(size_t wheelIndex);
  void Flame();
  void Shine();
  void GroundShadow();

  Ref<VehicleController> car;
  Ref<ParticleSystem> smoke, flames;
  Ref<Light> beam;
  Ref<ContactShadow> shadow;
  std::array<std::optional<SkidMarks::Tread>, 4> treads;
  std::array<float, 4> smokeOwed{};
  float flameOwed = 0;
  bool wasDark = false;
};

}  // namespace carbox
