#pragma once

#include "foundation/lists/children_show_controller.h"
#include "vehicle/parts/part_types.h"

namespace carbox {

class PartAnimationJointUnit;

/// One of several variants of a door on the same car.
class DoorAnimationTypeShowUnit : public ChildrenShowUnitBase {
 public:
  DoorOpenType openType = DoorOpenType::Normal;

  std::string CheckKey() const override;
};

/// Shows the doors of one opening style among the variants under it.
class DoorAnimationTypeShowController : public ChildrenShowControllerBase {
 public:
  DoorOpenType openType = DoorOpenType::Normal;
  std::vector<DoorOpenType> typeList;  ///< the styles that the car has

  std::string CheckKey() const override;
  void Awake() override;

  void SetType(DoorOpenType value);
  /// Both act on the doors that are shown.
  void DoDoorAnimator();
  void DoDoorCloseSoon();

 private:
  void ForShownDoors(void (PartAnimationJointUnit::*action)());

  std::vector<Ref<PartAnimationJointUnit>> jointList;
};

}  // namespace carbox
