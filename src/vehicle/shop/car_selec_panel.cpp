/*
 * The picker of car types opens the shop for the chosen type, and closing either of them leads
 * back through the shared lastPage.
 */
#include "vehicle/shop/car_selec_panel.h"

#include "foundation/canvas/menu_canvas.h"
#include "modes/menus/main_panel.h"
#include "modes/testmodes/car_test_panel.h"
#include "vehicle/catalogue/car_config.h"
#include "vehicle/shop/car_shop_panel.h"

namespace carbox {

void CarSelecPanel::onClickCarImg(CarType type) {
  Hide();
  CarShopPanel& shop = *MenuCanvas::Instance()->carShopPanel;
  // Activated before onInit, because the shop skips its marker refresh while inactive.
  shop.Object().SetActive(true);
  shop.onInit(type);
}

void CarSelecPanel::onClose() {
  Hide();
  ReturnToLastPage();
}

void CarSelecPanel::ShowNewPoints(const std::vector<Ref<GameObject>>& markers) {
  const auto* config = CarConfig::Instance();
  // The index is the CarType, so the markers must follow the enum's order.
  for (size_t type = 0; type < markers.size(); ++type)
    markers[type]->SetActive(config && config->GetCarTypeNewRadPoint(static_cast<CarType>(type)));
}

void CarSelecPanel::ReturnToLastPage() {
  const MenuCanvas& menu = *MenuCanvas::Instance();
  // Reading lastPage resets it to Main, so TestPage holds for one return only.
  if (std::exchange(lastPage, LastPage::Main) == LastPage::TestPage && menu.carTestPanel) {
    menu.carTestPanel->MenuBaseView::Show();
    menu.carTestPanel->ReflashUI();
  } else if (menu.mainPanel) {
    menu.mainPanel->Show();
  }
}

}  // namespace carbox
