/*
 * A car can carry several variants of its doors, and the controller picks the style to show and
 * moves the hinges of the doors that are visible.
 */
#include "vehicle/parts/door_types.h"

#include "vehicle/parts/part_animation.h"

namespace carbox {
namespace {

std::string NameOf(DoorOpenType type) {
  // Indexed by the enum's value, so the order must follow DoorOpenType; at() throws for a value
  // past Count.
  constexpr std::array kNames{"Normal", "Sideslip", "Opposite", "Scissors", "Wing", "Butterfly", "Count"};
  return kNames.at(static_cast<size_t>(type));
}

}  // namespace

std::string DoorAnimationTypeShowUnit::CheckKey() const { return NameOf(openType); }

std::string DoorAnimationTypeShowController::CheckKey() const { return NameOf(openType); }

void DoorAnimationTypeShowController::Awake() {
  ChildrenShowControllerBase::Awake();
  // Hidden variants are included, or their styles would be missing from typeList and their hinges
  // from jointList.
  for (const auto* door : Object().GetAllInChildren<DoorAnimationTypeShowUnit>(Inactive::Include)) {
    if (std::find(typeList.begin(), typeList.end(), door->openType) == typeList.end())
      typeList.push_back(door->openType);
    if (auto* joint = door->Object().Get<PartAnimationJointUnit>()) jointList.emplace_back(joint);
  }
}

void DoorAnimationTypeShowController::SetType(DoorOpenType value) {
  // The doors close before the style changes, because ForShownDoors reaches active doors only and
  // Reflash may hide these.
  DoDoorCloseSoon();
  openType = value;
  Reflash();
}

void DoorAnimationTypeShowController::DoDoorAnimator() { ForShownDoors(&PartAnimationJointUnit::DoOpenAnimation); }

void DoorAnimationTypeShowController::DoDoorCloseSoon() { ForShownDoors(&PartAnimationJointUnit::DoCloseSoon); }

void DoorAnimationTypeShowController::ForShownDoors(void (PartAnimationJointUnit::*action)()) {
  for (const auto& joint : jointList)
    if (joint && joint->Object().ActiveSelf()) std::invoke(action, *joint);
}

}  // namespace carbox
