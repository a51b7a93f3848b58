#pragma once

#include "foundation/templates/singleton.h"

namespace carbox {

class CarSelecPanel;
class CarShopPanel;
class CarTestPanel;
class MainPanel;
class PaintingSystemPanel;
class ReceiveAward;
class SelectLevelPanel;
class SelectModePanel;
class SettingPanel;

enum class MenuPageType { Main, ToLevelPage };

/// The pages of the menu scene.
class MenuCanvas : public SingletonBehaviour<MenuCanvas> {
 public:
  /// The page that the next menu scene opens on.
  static inline MenuPageType startMenuPage = MenuPageType::Main;

  Ref<MainPanel> mainPanel;
  Ref<PaintingSystemPanel> paintingSystemPanel;
  Ref<SelectModePanel> selectModePanel;
  Ref<SelectLevelPanel> selectLevelPanel;
  Ref<CarTestPanel> carTestPanel;
  Ref<SettingPanel> settingPanel;
  Ref<CarShopPanel> carShopPanel;
  Ref<CarSelecPanel> carSelectPanel;
  Ref<ReceiveAward> receivePanel;

  /// Opens the page that `startMenuPage` asks for, and clears the request.
  void CheckStartPage();

  void Start() override;
};

}  // namespace carbox
