/*
 * The shop lists the cars of one type, puts the picked one on show and sells it. The actions on a
 * single car ask the showroom which car is on show, rather than going by the selected row. Picking
 * a row makes the showroom build the car, and the showroom calls onRefreshData once the model
 * stands, as the figures come from its tuning. Each way of gaining a car marks it as owned and
 * ends in Restock, which brings rows, buttons and markers up to date.
 */
#include "vehicle/shop/car_shop_panel.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/canvas/menu_canvas.h"
#include "foundation/popups/pop_up_panel.h"
#include "foundation/wallet/player_data_manager.h"
#include "foundation/wallet/price_data.h"
#include "services/analytics/kv_analyst.h"
#include "vehicle/catalogue/car_config.h"
#include "vehicle/catalogue/car_refit_data.h"
#include "vehicle/shop/car_selec_panel.h"
#include "vehicle/showroom/car_show_create.h"
#include "vehicle/tuning/modification_controller.h"

namespace carbox {
namespace {

std::shared_ptr<CarData> CarOnShow() {
  const auto* showroom = CarShowCreate::Instance();
  return showroom ? showroom->CurrentCarData() : nullptr;
}

int PriceOfMissingCars() {
  int total = 0;
  // Owned cars add nothing: with `money` of 100, 200 and 300 and the second car owned, the total
  // is 400.
  for (const auto& car : CarConfig::Instance()->carList) total += car->HaveBuy() ? 0 : car->money;
  return total;
}

// The cast drops the fraction, so 199.9 shows as 199.
void ShowWhole(ui::Text& text, float value) { text.SetText(std::to_string(static_cast<int>(value))); }

}  // namespace

void CarShopItem::onInit(std::shared_ptr<CarData> car) {
  data = std::move(car);
  // The selection mark is cleared on every fill, so a caller that refills a selected row must set
  // it again, as Restock does.
  onShowSelect(false);
  suo->SetActive(!data->HaveBuy());
  carName->SetText(data->title);
  icon->sprite = data->carSprite;
  onCheckItemPoint();
}

void CarShopItem::onCheckItemPoint() { newImg->SetActive(CarConfig::Instance()->GetCarIdNewRadPoint(data->id)); }

void CarShopItem::onClick() { MenuCanvas::Instance()->carShopPanel->onClickItem(*this); }

void CarShopPanel::onInit(CarType type) {
  onClickTab(type);
  Reflash();
  onRefreshChickPoint();
}

void CarShopPanel::onClickTab(CarType type) {
  const auto chosen = static_cast<size_t>(type);
  for (size_t tab = 0; tab < selectList.size(); ++tab) selectList[tab]->SetActive(tab == chosen);
  // A type without a tab clears all tab marks but leaves the list as it was.
  if (chosen < selectList.size()) onShowList(type);
}

void CarShopPanel::onShowList(CarType type) {
  // The exchange empties itemList before the new rows are added; otherwise front() below would
  // still be an old row.
  for (const auto& item : std::exchange(itemList, {})) DestroyNow(item->Object());
  for (const auto& car : CarConfig::Instance()->carList)
    if (car->type == type) itemList.emplace_back(Instantiate(unitClone, grid.Get()).Get<CarShopItem>())->onInit(car);
  // The first car of the type goes on show at once. A type without cars leaves the present one
  // there.
  if (!itemList.empty()) onClickItem(*itemList.front());
}

void CarShopPanel::onClickItem(CarShopItem& item) {
  for (const auto& each : itemList) each->onShowSelect(each == &item);
  selectedItem = item;
  CreateNewTruck(*item.Data());
}

void CarShopPanel::CreateNewTruck(const CarData& data) {
  if (auto* showroom = CarShowCreate::Instance()) showroom->CreateCar(data.id);
  // CreateCar changes the showroom's id at once and builds the model later, so the title, price
  // and buttons already fit the new car here.
  Reflash();
}

void CarShopPanel::onClose() {
  Object().SetActive(false);
  // Browsing may have left another car on show, so the selected one is put back.
  if (auto* showroom = CarShowCreate::Instance()) showroom->CreateCar(DataManager::SelectCarID());
  CarSelecPanel::ReturnToLastPage();
}

void CarShopPanel::Reflash() {
  const auto car = CarOnShow();
  // With no showroom or no data for its id, the buttons and texts stay as they are.
  if (!car) return;
  if (goldBtn) goldBtn->SetActive(false);
  buyBtn->SetActive(!car->HaveBuy());
  // The limit is inclusive: at 500, a car priced 500 can be had for a video and one at 501 cannot.
  videoBtn->SetActive(!car->HaveBuy() && car->price <= videoPriceLimit);
  buyAllBtn->SetActive(PriceOfMissingCars() > 0);
  jiashiBtn->SetActive(car->HaveBuy());
  carTitle->SetText(car->title);
  moneyLab->SetText(std::to_string(car->price));
  // This compares pointers, not ids, so both sides must be the same CarData object.
  jiashiState->SetText(car == CarConfig::Instance()->CurrentCarData() ? "驾驶中" : "驾驶");
}

void CarShopPanel::onRefreshData() {
  const auto car = CarOnShow();
  // A car can only come from an existing showroom, so Instance() is not null when `car` is set.
  // The tuning is null until a model has been built.
  ModificationController* tuning = car ? CarShowCreate::Instance()->curCarDataConfig() : nullptr;
  if (!tuning) return Log::Info("************需修改ModificationController");
  if (auto* refit = CarEningConfig::Instance()) {
    // The upgrades are handed over before ApplyChange, and the figures are read from upgradedData
    // after it.
    refit->upgradeDatas = refit->EquippedUpgrades(car->id, *tuning);
    tuning->SetUpgradeData(refit->upgradeDatas);
  }
  tuning->ApplyChange();

  ShowWhole(*mali, tuning->upgradedData.power());
  ShowWhole(*niuju, tuning->upgradedData.torque);
  ShowWhole(*zhuansu, tuning->upgradedData.maxSpeed);
  zhiliang->SetText(car->jiasu + "s");
}

void CarShopPanel::onRefreshChickPoint() {
  if (!Object().ActiveInHierarchy()) return;
  CarSelecPanel::ShowNewPoints(newPoints);
  for (const auto& item : itemList) item->onCheckItemPoint();
}

void CarShopPanel::onBuy() {
  // The payment is the last condition, so nothing is charged when no car is on show or it is
  // already owned.
  if (const auto car = CarOnShow(); car && !car->HaveBuy() && priceData->CheckAndPay(car->price))
    CompletePurchase(*car);
}

void CarShopPanel::onGoldBuy() {
  if (const auto car = CarOnShow(); car && !car->HaveBuy() && PlayerDataManager::CheckAndPayKey(car->gold))
    CompletePurchase(*car);
}

void CarShopPanel::BuyAllButton() {
  PopUpTwoButtonPanel::Show(
      fmt::format("花费 {} 购买其余全部车辆？", PriceOfMissingCars()),
      [shop = Ref(this)] {
        // The dialog can be answered after the panel is gone, hence the check of the Ref.
        if (shop) shop->onBuyAllBtn();
      },
      "确定", "取消");
}

void CarShopPanel::onBuyAllBtn() {
  // The total is worked out again at payment, so a car gained since the dialog opened is no longer
  // charged.
  if (!PlayerDataManager::CheckAndPayMoney(PriceOfMissingCars())) return;
  for (const auto& car : CarConfig::Instance()->carList)
    if (!car->HaveBuy()) car->SetHaveBuy(true);
  Restock();
}

void CarShopPanel::VideoSuccess() {
  const auto car = CarOnShow();
  if (!car) return;
  car->SetHaveBuy(true);
  PopUpPanel::Show("恭喜解锁", {}, "确定");
  Restock();
}

void CarShopPanel::onJiaShi() {
  const auto car = CarOnShow();
  if (!car) return;
  DataManager::SetSelectCarID(car->id);
  DataManager::SetSelectCarIdx(car->numberID);
  Reflash();
}

void CarShopPanel::CompletePurchase(CarData& car) {
  car.SetHaveBuy(true);
  KVAnalyst::Event("BuyCar", car.title);
  KVAnalyst::EventAddTime("BuyCarUnit");
  Restock();
}

void CarShopPanel::Restock() {
  Reflash();
  // The rows are refilled in place, since rebuilding them with onShowList would put the first car
  // of the list on show.
  for (const auto& item : itemList) {
    item->onInit(item->Data());
    item->onShowSelect(item == selectedItem);
  }
  onRefreshChickPoint();
}

}  // namespace carbox
