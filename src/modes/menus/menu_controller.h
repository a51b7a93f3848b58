#pragma once

#include "engine/core/game_object.h"

namespace carbox {

class CarRefitPanel;

/// Brings up the store's privacy alert in the menu scene, and offers plain switches for a few of its pages.
class MenuController : public Component {
 public:
  Ref<GameObject> setPanel;
  Ref<CarRefitPanel> carRefitPanel;

  void SetButton();
  void CloseSet();
  void onShowCarRefit();
  void onShowReceive() { Object().SetActive(false); }

  void Start() override;

 private:
  static void ShowPrivacy();
};

}  // namespace carbox
