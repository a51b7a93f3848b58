#pragma once

#include "engine/core/game_object.h"
#include "vehicle/parts/part_types.h"

namespace carbox {

class DoorAnimationTypeShowController;
class PartAnimationBase;

/// Lets the painting screen open the parts of the car that it is on.
class CarPaintingController : public Component {
 public:
  Ref<DoorAnimationTypeShowController> doorController;

  /// The one made last.
  static CarPaintingController* Instance() { return latest.Get(); }

  void Awake() override { latest = this; }
  void Start() override;

  void DoOpenAnimation(FocusPartType partType);

 private:
  static inline Ref<CarPaintingController> latest;

  std::vector<Ref<PartAnimationBase>> animationList;
};

}  // namespace carbox
