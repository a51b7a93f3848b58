#pragma once

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/ui/fwd.h"

namespace carbox {

class CarData;
class ColorPartSelectPane;

/// Colours the trim of the car on show in one colour, which is kept when the player pays a key.
class TruckFactoryColorPane : public Component {
 public:
  std::vector<Ref<ColorPartSelectPane>> selectPanes;
  Ref<ui::ColorPicker> box;
  std::shared_ptr<CarData> truckData;

  void onInit();
  /// A preview only.
  void ColorChange(Color color);
  void BackButton();
  void BuyButton();
  void onClose();
  void SelectPart() {}
};

/// A tab of the parts that can be coloured.
class ColorPartSelectPane : public Component {
 public:
  Ref<GameObject> selectBack;
  Ref<ui::Image> markImage;
  Ref<ui::Text> partText;

  void SetSelect(bool isSelect) {
    if (selectBack) selectBack->SetActive(isSelect);
  }
  void SelectButton() {}
};

}  // namespace carbox
