/*
 * Lists the parts of one tab, shows what the selected part would do to the car on show, and sells
 * and fits parts. Buying and fitting work on _data, which onShowList sets to the tab's first part
 * and a click on a cell replaces through onSelectItem. onRefresh loads the tuning controller with
 * the fitted parts plus the selected one and prints the figures before and after. That preview is
 * applied to the controller itself, so onClose has to load the fitted parts alone again.
 */
#include "painting/refit/car_engine_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/canvas/menu_canvas.h"
#include "foundation/wallet/player_data_manager.h"
#include "modes/menus/main_panel.h"
#include "painting/common/list_cells.h"
#include "painting/common/on_show.h"
#include "painting/refit/car_refit_panel.h"
#include "services/analytics/kv_analyst.h"
#include "vehicle/catalogue/car_data.h"
#include "vehicle/showroom/car_show_create.h"
#include "vehicle/tuning/modification_controller.h"

namespace carbox {
namespace {

// Taken from the array type, so the loops below keep within it if its size changes.
constexpr int kSlots = std::tuple_size_v<ModificationUpgrades>;

std::string CarIdOnShow() {
  const auto* show = CarShowCreate::Instance();
  const auto car = show ? show->CurrentCarData() : nullptr;
  return car ? car->id : "";
}

// Prints the shortest digits that read back as the same float, so 0.3f gives 0.3 and not 0.300000.
std::string Plain(float value) { return fmt::format("{}", value); }

}  // namespace

// An equipped part of the selected type is left out, so the selected one replaces it in the
// figures instead of adding to it. With two other types equipped, those take slots 0 and 1 and the
// selection goes to slot 2. Stopping at kSlots - 1 keeps the final write inside the array.
ModificationUpgrades CarEnginePanel::Preview(const Assets<CarRefitData>& parts, const std::string& carId,
                                             const ModificationController& tuning, const CarRefitData* selected) {
  ModificationUpgrades slots{};
  int k = 0;
  for (const auto& part : parts) {
    if (k >= kSlots - 1) break;  // the last slot is the selected part's
    if (selected && part->refiType == selected->refiType) continue;
    if (part->GetAddEquip(carId)) slots[k++] = part->getUpGradeData(tuning);
  }
  if (selected) slots[k] = selected->getUpGradeData(tuning);
  return slots;
}

// No slot is held back here, so equipped parts may fill the whole array; those beyond it are
// ignored.
ModificationUpgrades CarEnginePanel::Equipped(const Assets<CarRefitData>& parts, const std::string& carId,
                                              const ModificationController& tuning) {
  ModificationUpgrades slots{};
  int k = 0;
  for (const auto& part : parts)
    if (k < kSlots && part->GetAddEquip(carId)) slots[k++] = part->getUpGradeData(tuning);
  return slots;
}

std::string CarEnginePanel::Compare(float current, float preview, const std::string& text) {
  if (preview > current) return "<color=#00FF00>" + text + "</color>";
  if (preview < current) return "<color=#FF0000>" + text + "</color>";
  return text;
}

void CarEnginePanel::onInit() {
  mainPanel->SetActive(true);
  enginGo->SetActive(false);
  // The shared configuration's list is only a fallback for a panel that was given no parts of its
  // own.
  if (dataList.empty() && CarEningConfig::Instance()) dataList = CarEningConfig::Instance()->carEningList;
  curTab = 0;
  // The list comes first because it picks the selected part that onRefresh previews.
  onShowList();
  onRefresh();
}

// The list is rebuilt only when the tab changes, so opening the same tab again keeps the
// selection.
void CarEnginePanel::onSelectBtn(int idx) {
  if (idx != curTab) {
    curTab = idx;
    onShowList();
    onRefresh();
    RefreshMarks();
  }
  enginGo->SetActive(true);
  mainPanel->SetActive(false);
}

void CarEnginePanel::onHide() {
  mainPanel->SetActive(true);
  enginGo->SetActive(false);
}

void CarEnginePanel::onShowList() {
  DestroyCells(itemList);
  // Both refer to the old list and are cleared before the new one is built. On a tab without parts
  // they stay null, which onRefresh and the button handlers check for.
  _data = nullptr;
  _item = nullptr;
  for (const auto& part : dataList) {
    if (!OnTab(*part)) continue;
    auto& cell = *AddCell(*listParent, unitClone).Get<CarEningItem>();
    cell.onInit(part);
    itemList.emplace_back(cell);
  }
  _curItem = 0;
  if (itemList.empty()) return;
  _data = itemList.front()->_data;
  _item = itemList.front();
  for (const auto& cell : itemList) cell->onSelect(cell == _item);
}

void CarEnginePanel::onSelectItem(const std::shared_ptr<CarRefitData>& data, CarEningItem& item) {
  _item = item;
  for (int i = 0; i < std::ssize(itemList); ++i) {
    // Cells are matched by part id, and every cell is visited so that the earlier choice loses its
    // highlight.
    const bool chosen = itemList[i]->_data->id == data->id;
    itemList[i]->onSelect(chosen);
    if (!chosen) continue;
    _data = itemList[i]->_data;
    _curItem = i;
    onRefresh();
  }
}

// Without a car to tune, only the tab's info section switches; the figures and buttons keep their
// last state.
void CarEnginePanel::onRefresh() {
  maliInfo->SetActive(curTab == 0);
  otherInfo->SetActive(curTab == 1);
  ModificationController* tuning = TuningOnShow();
  if (!tuning) return;
  // The selected part counts here even when it is neither bought nor fitted. The slots must be
  // applied before the figures below are read from upgradedData.
  upgradeDatas = Preview(dataList, CarIdOnShow(), *tuning, _data.get());
  tuning->SetUpgradeData(upgradeDatas);
  tuning->ApplyChange();

  const ModificationRuntimeData& cur = tuning->data;
  const ModificationRuntimeData& next = tuning->upgradedData;
  const auto whole = [](float value) { return std::to_string(static_cast<int>(value)); };
  const auto figure = [](const Ref<ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
  };
  figure(cutHp, whole(cur.power()));
  figure(curTor, whole(cur.torque));
  figure(curMaxrpm, whole(cur.maxSpeed));
  figure(curreontGrip, fmt::format("{:.1f}", cur.frontGrip));
  figure(curCD, Plain(cur.drag));
  figure(curbrake, std::to_string(cur.brake));
  figure(curShiftTime, Plain(cur.shiftTime));
  // Both sides are truncated just as the text is, so a colour appears only when the printed number
  // changes: 300.2 against 300.9 stays a plain 300.
  figure(hp, Compare(static_cast<int>(cur.power()), static_cast<int>(next.power()), whole(next.power())));
  figure(toroue, Compare(static_cast<int>(cur.torque), static_cast<int>(next.torque), whole(next.torque)));
  figure(maxrpm, Compare(static_cast<int>(cur.maxSpeed), static_cast<int>(next.maxSpeed), whole(next.maxSpeed)));
  figure(reontGrip, Compare(cur.frontGrip, next.frontGrip,
                            next.frontGrip == cur.frontGrip ? fmt::format("{:.1f}", cur.frontGrip)
                                                            : fmt::format("{:.1f}", next.frontGrip)));
  figure(cd, Compare(cur.drag, next.drag, Plain(next.drag)));
  figure(brake, Compare(static_cast<float>(cur.brake), static_cast<float>(next.brake), std::to_string(next.brake)));
  figure(shiftTime,
         Compare(cur.shiftTime, next.shiftTime,
                 next.shiftTime < cur.shiftTime ? fmt::format("{:.2f}", next.shiftTime) : Plain(next.shiftTime)));

  const bool equipped = _data && _data->GetAddEquip(CarIdOnShow());
  if (shiyongState) shiyongState->SetText(equipped ? "使用中" : "使用");
  lastPower = next.power();
  const bool bought = _data && _data->HaveBuy();
  // At most one of the two buttons shows, and neither does when nothing is selected.
  setBtn->SetActive(_data && bought);
  buyBtn->SetActive(_data && !bought);
}

void CarEnginePanel::onBuy() {
  // Payment is the last condition, so nothing is charged without a selection, and a refused
  // payment leaves the part locked.
  if (!_data || !PlayerDataManager::CheckAndPayMoney(_data->money)) return;
  _data->SetHaveBuy(true);
  // Setting up the cell again swaps its lock for the owned mark.
  if (_item) _item->onInit(_data);
  buyBtn->SetActive(false);
  setBtn->SetActive(true);
  KVAnalyst::Event("BuyRefit",
                   std::string(EnumNames(_data->refiType)[static_cast<size_t>(_data->refiType)]) + _data->id);
}

// Keeps one fitted part of a type per car by taking the others of that type off first. The figures
// need no refresh, since the preview already counted this part in place of its rivals.
void CarEnginePanel::onShiYong() {
  if (!_data) return;
  const std::string car = CarIdOnShow();
  for (const auto& part : dataList)
    if (part != _data && part->refiType == _data->refiType) part->SetAddEquip(car, false);
  _data->SetAddEquip(car, true);
  if (shiyongState) shiyongState->SetText("使用中");
  RefreshMarks();
}

// Strips only the parts of the open tab; those of the other tab stay fitted. The selected part
// remains in the preview, now as an unfitted one.
void CarEnginePanel::onChongZhi() {
  const std::string car = CarIdOnShow();
  for (const auto& part : dataList)
    if (OnTab(*part)) part->SetAddEquip(car, false);
  onRefresh();
  RefreshMarks();
}

void CarEnginePanel::RefreshMarks() {
  for (const auto& cell : itemList) cell->onRefresh();
}

void CarEnginePanel::onClose() {
  Object().SetActive(false);
  if (ModificationController* tuning = TuningOnShow()) {
    // Drops the selected part from the car unless it was fitted.
    upgradeDatas = Equipped(dataList, CarIdOnShow(), *tuning);
    tuning->SetUpgradeData(upgradeDatas);
    tuning->ApplyChange();
  }
  if (auto* hub = CarRefitPanel::OfMenu()) hub->onShowMainView();
}

// Needs a part, as its fields are read at once. It also runs on a cell already in use, after a
// purchase.
void CarEningItem::onInit(std::shared_ptr<CarRefitData> data) {
  _data = std::move(data);
  Object().SetName(_data->id);
  title->SetText(_data->itemName);
  if (icon) icon->sprite = _data->icon;
  moneyTxt->SetText(std::to_string(_data->money));
  onRefresh();
  lockGroup->SetActive(!_data->HaveBuy());
  yiyongyoul->SetActive(_data->HaveBuy());
}

void CarEningItem::onRefresh() { equipState->SetActive(_data && _data->GetAddEquip(CarIdOnShow())); }

void CarEningItem::onSelect(bool bo) { select->SetActive(bo); }

// The panel is found through the main menu at the moment of the click; without one, the click does
// nothing.
void CarEningItem::onClickItem() {
  const auto* menu = MenuCanvas::Instance();
  CarEnginePanel* panel = menu && menu->mainPanel ? menu->mainPanel->enginpanel.Get() : nullptr;
  if (panel && _data) panel->onSelectItem(_data, *this);
}

}  // namespace carbox
