/*
 * Runs the screen where the player browses figures, buys them and gives them a seat. The figure on
 * show is held by DriverShowCreater, and each button acts on that one through Selected. Seat
 * buttons store the new IDs first, then call Reseat, which makes the shown car read them again,
 * and last Reflash, which redraws the labels and buttons. Without a line-up, Selected is null and
 * the buying, driving and riding buttons do nothing.
 */
#include "vehicle/drivers/driver_select_panel.h"

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "foundation/canvas/menu_canvas.h"
#include "foundation/wallet/price_data.h"
#include "vehicle/drivers/car_driver_system.h"
#include "vehicle/drivers/driver_show.h"
#include "vehicle/shop/car_selec_panel.h"
#include "vehicle/showroom/car_show_create.h"

namespace carbox {

void DriverSelectPanel::Open() {
  Show();
  if (auto* lineUp = DriverShowCreater::Instance()) {
    // Comes before Reflash, which shows whichever figure the line-up has selected.
    lineUp->StartToSelect(DriverType::MainDriver);
    lineUp->ReflashCamera();
  }
  Reflash();
}

void DriverSelectPanel::Step(int by) {
  auto* lineUp = DriverShowCreater::Instance();
  const auto* manager = DriverManager::Instance();
  if (!lineUp || !manager || manager->driverDataList.empty()) return;
  const int count = static_cast<int>(manager->driverDataList.size());
  // Wraps at both ends. With 5 figures, stepping by -1 from 0 gives -1, then 4; the added count is
  // needed because % keeps the minus sign.
  lineUp->SelectDriver(((lineUp->currentSelectID + by) % count + count) % count);
  lineUp->ReflashCamera();
  Reflash();
}

void DriverSelectPanel::BuyButton() {
  DriverData* figure = Selected();
  // The payment is tried last, so a figure already owned never reaches it.
  if (!figure || figure->HaveBuy() || !priceData || !priceData->CheckAndPay(figure->needCoin)) return;
  figure->SetHaveBuy(true);
  Reflash();
}

void DriverSelectPanel::DriveButton() {
  DriverData* figure = Selected();
  if (!figure || !figure->HaveBuy()) return;
  const int driver = DriverManager::MainDriverSelectID();
  // When the copilot is promoted, the old driver takes the copilot's place: with driver 2 and
  // copilot 4, choosing 4 stores copilot 2 and driver 4. Otherwise the copilot stays.
  if (DriverManager::CopilotSelectID() == figure->driverID) DriverManager::SetCopilotSelectID(driver);
  DriverManager::SetMainDriverSelectID(figure->driverID);
  Reseat();
  Reflash();
}

void DriverSelectPanel::RideButton() {
  DriverData* figure = Selected();
  // The current driver is refused, since one figure would then hold both seats.
  if (!figure || !figure->HaveBuy() || figure->driverID == DriverManager::MainDriverSelectID()) return;
  DriverManager::SetCopilotSelectID(figure->driverID);
  Reseat();
  Reflash();
}

void DriverSelectPanel::LeaveButton() {
  DriverManager::SetCopilotSelectID(-1);
  Reseat();
  Reflash();
}

void DriverSelectPanel::BackButton() {
  if (auto* lineUp = DriverShowCreater::Instance()) lineUp->EndToSelect();
  Hide();
  // Without a menu or its car panel, the way back goes through the last page.
  if (const auto* menu = MenuCanvas::Instance(); menu && menu->carSelectPanel) {
    menu->carSelectPanel->Show();
  } else {
    CarSelecPanel::ReturnToLastPage();
  }
}

void DriverSelectPanel::Reseat() {
  const auto* showroom = CarShowCreate::Instance();
  GameObject* car = showroom ? showroom->currentShowCar.Get() : nullptr;
  // ReflashCreate reads the stored IDs, so they must be written before Reseat is called.
  if (auto* seats = car ? car->Get<CarDriverSystem>() : nullptr) seats->ReflashCreate();
  if (auto* lineUp = DriverShowCreater::Instance()) lineUp->ReflashCamera();
}

DriverData* DriverSelectPanel::Selected() const {
  const auto* lineUp = DriverShowCreater::Instance();
  return lineUp ? lineUp->currentSelectDriverData() : nullptr;
}

void DriverSelectPanel::Reflash() {
  const DriverData* figure = Selected();
  if (!figure) return;
  const bool owned = figure->HaveBuy();
  const bool driving = figure->driverID == DriverManager::MainDriverSelectID();
  const bool riding = figure->driverID == DriverManager::CopilotSelectID();
  if (driverName) driverName->SetText(figure->title);
  // The order of the tests matters: not being owned hides any role, and driving comes before
  // riding.
  if (driverState) driverState->SetText(!owned ? "未拥有" : driving ? "驾驶中" : riding ? "副驾驶" : "待命");
  if (priceLab) priceLab->SetText(std::to_string(figure->needCoin));
  if (buyBtn) buyBtn->SetActive(!owned);
  if (driveBtn) driveBtn->SetActive(owned && !driving);
  // Offered only to an owned figure with no seat, which matches what RideButton accepts.
  if (rideBtn) rideBtn->SetActive(owned && !driving && !riding);
  if (leaveBtn) leaveBtn->SetActive(riding);
}

}  // namespace carbox
