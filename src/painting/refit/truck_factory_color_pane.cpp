#include "painting/refit/truck_factory_color_pane.h"

#include "engine/render/material.h"
#include "engine/ui/color_picker.h"
#include "foundation/canvas/menu_canvas.h"
#include "foundation/wallet/player_data_manager.h"
#include "modes/menus/main_panel.h"
#include "services/analytics/kv_analyst.h"
#include "vehicle/catalogue/car_data.h"
#include "vehicle/showroom/car_show_create.h"

namespace carbox {
namespace {

void ShowMainView() {
  const auto* menu = MenuCanvas::Instance();
  if (menu && menu->mainPanel) menu->mainPanel->onShowMainview();
}

}  // namespace

void TruckFactoryColorPane::onInit() {
  const auto* show = CarShowCreate::Instance();
  truckData = show ? show->CurrentCarData() : nullptr;
  if (truckData && truckData->GetColorMaterial() && box) box->SetCurrentColor(truckData->carColor());
}

void TruckFactoryColorPane::ColorChange(Color color) {
  if (truckData && truckData->GetColorMaterial()) truckData->GetColorMaterial()->SetMainColor(color);
}

void TruckFactoryColorPane::BackButton() {
  if (truckData) truckData->ReadMaterialColor();
}

void TruckFactoryColorPane::BuyButton() {
  // Without a trim to colour there is nothing to buy. Short of keys, the player stays here with the colour on show,
  // free to pick another or to leave: the wallet's own message says why.
  if (truckData && truckData->GetColorMaterial() && PlayerDataManager::CheckAndPayKey(1)) {
    truckData->SaveMaterialColor();
    KVAnalyst::EventAddTime("ChangeCarColor");
    onClose();
  }
}

void TruckFactoryColorPane::onClose() {
  Object().SetActive(false);
  BackButton();
  ShowMainView();
}

}  // namespace carbox
