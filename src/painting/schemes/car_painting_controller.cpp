/*
 * Gathers the animated parts below this object once at start, then opens the enabled ones of a
 * given part type on request; parts added after the start are not in the list.
 */
#include "painting/schemes/car_painting_controller.h"

#include "vehicle/parts/door_types.h"
#include "vehicle/parts/part_animation.h"

namespace carbox {

void CarPaintingController::Start() {
  doorController = Object().Add<DoorAnimationTypeShowController>();
  const auto animations = Object().GetAllInChildren<PartAnimationBase>();
  animationList.assign(animations.begin(), animations.end());
}

void CarPaintingController::DoOpenAnimation(FocusPartType partType) {
  for (const auto& animation : animationList)
    if (animation && animation->partType == partType && animation->Enabled()) animation->DoOpenAnimation();
}

}  // namespace carbox
