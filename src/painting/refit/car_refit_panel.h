#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/fwd.h"

namespace carbox {

class CarCogPanel;
class CarEnginePanel;
class CarGearboxPanel;
class CarSuspensionPanel;
class TruckFactoryColorPane;

/// The hub of the refit workshop, which leads to its five views.
class CarRefitPanel : public Component {
 public:
  Ref<ui::Text> hp, toroue, frontGrip, rearGrip, cd, drivingWheel, brake, shiftTime, torbo, mileage;
  Ref<GameObject> mainGroup;
  Ref<CarCogPanel> cogPanel;
  Ref<CarEnginePanel> engPanel;
  Ref<CarGearboxPanel> gearBoxPanel;
  Ref<CarSuspensionPanel> suspPanel;
  Ref<TruckFactoryColorPane> colorPane;

  void onInit() { onShowMainView(); }
  void onShowMainView();
  void onShowEngPanel();
  void onShowGearBoxPanel();
  void onShowSuspPanel();
  void onShowCogPanel();
  void onShowColor();
  void onClose();

  /// The hub of the main menu; none outside the menu.
  static CarRefitPanel* OfMenu();
  /// Hides a view and shows the hub again.
  static void BackToHub(Component& view);
};

}  // namespace carbox
