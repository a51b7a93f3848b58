#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/fwd.h"

namespace carbox {

class ModificationController;

/// Final drive, seven gear ratios, the driven wheels and the driving aids.
class CarGearboxPanel : public Component {
 public:
  Ref<ui::Toggle> RWDwheel, FWDwheel, AWDwheel, TCSTog, ESPTog, ABSTog;
  std::array<Ref<ui::Slider>, 8> sld;   ///< final drive, then gears 1 to 7
  std::array<Ref<ui::Text>, 8> finals;  ///< their values

  void Start() override;
  void onInit();
  void onSeve();
  void onChongZhi();
  void onClose();

 private:
  void ShowValue(int slider);
  void OnDriveToggle(const Ref<ui::Toggle>& changed, bool on);
};

/// Suspension travel, stiffness, camber and wheel offset front and rear, and the steering lock. The car on show
/// follows each move at once.
class CarSuspensionPanel : public Component {
 public:
  std::array<Ref<ui::Slider>, 9> sld;
  Ref<ui::Text> sldTxt;
  std::array<Ref<GameObject>, 6> groups;  ///< the view's sections

  void Start() override;
  void Update() override;
  void onInit();
  void onSave();
  void onChongZhi();
  void onClose();
  /// The handler of slider `index`.
  void OnSlider(int index);

 private:
  void SetSliders();
  void WriteSliders();

  Ref<ModificationController> _dataControll;
  bool _state = false;  ///< while the view sets its own sliders
};

/// The centre of mass on a box: along the car, and in height.
class CarCogPanel : public Component {
 public:
  Ref<ui::BoxSlider> box;

  void onInit();
  void onChangeValue(float x, float y);
  void onSave();
  void onChongZhi();
  void onClose();

 private:
  float value = 0, valueY = 0;  ///< what closing returns to
  Ref<ModificationController> _data;
};

}  // namespace carbox
