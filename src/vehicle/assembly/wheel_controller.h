#pragma once

#include "engine/ui/fwd.h"
#include "foundation/navigation/ui_manager.h"
#include "vehicle/blueprint/blueprint_data.h"

namespace carbox {

/// The page that sets the thickness of each axle's tyres, on the car on show and in its stored blueprint.
class WheelController : public BaseController {
 public:
  Ref<ui::Slider> sizeSlider;
  Ref<ui::Dropdown> dropdown;  ///< the axles, from the front
  int currentAxe = 0;
  std::shared_ptr<VehiclePaitingData> Data;

  void OnEnable() override;

  void OnAxeChanged(int index);
  void OnSizeChanged(float v);

 private:
  BlueprintRuntimeData blueprintRuntimeData;
};

}  // namespace carbox
