/*
 * Assembles the canvas of the menu scene and defines its settings page. AddMenuCanvas sets up the
 * gift texts, then builds the pages one after another and binds them to fields of MenuCanvas,
 * through which they can be reached later. The order of the calls is also the order of the layers,
 * from the main page at the back to the banner in front.
 */
#include "foundation/canvas/menu_canvas.h"

#include "content/garage/garage.h"
#include "content/interface/settings_rows.h"
#include "content/painting/painting_screen.h"
#include "content/screens/screens.h"
#include "content/services/service_widgets.h"
#include "content/testmodes/test_modes.h"
#include "engine/core/files.h"
#include "engine/core/scenes.h"
#include "engine/ui/ui.h"
#include "foundation/panels/setting_panel.h"
#include "painting/screen/painting_system_panel.h"
#include "modes/menus/main_panel.h"
#include "modes/menus/select_level_panel.h"
#include "modes/menus/select_mode_panel.h"
#include "modes/rewards/receive_award.h"
#include "modes/rewards/wallet_labels.h"
#include "services/adverts/ad_triggers.h"

namespace carbox::content {

using namespace ui;

Node SettingsPage() {
  return Widget<SettingPanel>("SettingPanel", [](SettingPanel& panel) {
    const Node options =
        Panel({MenuSettingRows(), Divider(), Row({Label("纪念金币").Grow(), BalancePill(GameDataType::Coin)}),
               Divider(), PublisherButtons()});
    // Stretch makes the key legend as tall as the options panel beside it.
    return Page("设置", {panel, &SettingPanel::BackButton},
                {Row({options.Width(1040), KeyLegend().Width(620).Stretch()}).Gap(theme::kPadding).At(Anchor::Center)})
        .Behind(Backdrop())
        .With<KVADBannerShow>()
        .Hidden();
  });
}

MenuCanvas& AddMenuCanvas(SceneBuilder& scene) {
  // Set before any page is built, so the text is already there for a page that reads it while
  // being built.
  scene.Add("ReceiveAwardConfig").Add<ReceiveAwardConfig>().receiveText = Files::ReadAsset("rewards/gifts.txt");

  GameObject& root = scene.Add("MenuCanvas");
  AddCanvas(root);
  auto& menu = root.Add<MenuCanvas>();
  MainPage().Bind(menu.mainPanel).Build(root);
  ModePage().Bind(menu.selectModePanel).Build(root);
  LevelGridPage().Bind(menu.selectLevelPanel).Build(root);
  AddCarTestPage(menu, root);
  SettingsPage().Bind(menu.settingPanel).Build(root);
  PaintingScreen().Bind(menu.paintingSystemPanel).Build(root);
  AddCarShopPages(menu);
  GiftLadder().Bind(menu.receivePanel).Build(root);
  // Built after the pages, so the wallet stays visible in front of whichever one is open.
  WalletBar().Build(root);
  ReviewModeBanner().Build(root);
  return menu;
}

}  // namespace carbox::content
