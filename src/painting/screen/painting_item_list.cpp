/*
 * Fills the item list for the page on show and applies a picked cell to the car. CreateList makes
 * the cells that suit the page and highlights the current choice without trying anything on. A
 * pick highlights its cell, passes its price to the cart and marks the screen as changed; then a
 * part stores the blueprint and requests a new car, a wrap changes the material of the existing
 * car, and a decal goes to the decal manager. Cells reach the list and the cart through the
 * screen's instance, so they check for its absence.
 */
#include "painting/screen/painting_item_list.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/event_handler.h"
#include "foundation/wallet/price_data.h"
#include "painting/common/list_cells.h"
#include "painting/common/on_show.h"
#include "painting/decals/decal_manager.h"
#include "painting/schemes/car_painting_controller.h"
#include "painting/schemes/car_painting_data.h"
#include "painting/schemes/painting_manager.h"
#include "painting/screen/painting_cart.h"
#include "painting/screen/painting_panes.h"
#include "services/analytics/kv_analyst.h"
#include "vehicle/assembly/base_car.h"
#include "vehicle/catalogue/car_config.h"
#include "vehicle/catalogue/car_data.h"
#include "vehicle/catalogue/database.h"
#include "vehicle/showroom/focus_parts.h"

namespace carbox {
namespace {

PaintingSystemPanel* Screen() { return PaintingSystemPanel::Instance(); }

// Null while there is no screen or lower pane; a pick then goes on without a highlight.
PaintingItemListPane* List() {
  auto* screen = Screen();
  return screen && screen->downPane ? screen->downPane->itemListPane.Get() : nullptr;
}

}  // namespace

// ---- Cells

void PaintingItemUnit::Update() {
  if (lockPane) lockPane->SetActive(!IsUnlock());
}

void PaintingItemUnit::SetSelect(bool isSelect) {
  if (selectCover) selectCover->SetActive(isSelect);
}

bool PaintingItemUnit::IsUnlock() const {
  if (PriceCount() <= 0) return true;
  // A negative value means not read yet. The preference is read once and kept, since Update asks
  // for the state again and again.
  if (isUnlockInt < 0) isUnlockInt = CarPaintingDataManager::GetItemIsUnlock(KeyID());
  return isUnlockInt == 1;
}

void PaintingItemUnit::SetIsUnlock(bool value) {
  // Both the kept value and the stored flag must change, or the cell would go on showing its lock.
  isUnlockInt = value;
  cartData().SetIsUnlock(value);
}

bool PaintingItemUnit::CheckCanPay() const {
  PriceDataBase* price = PriceData();
  return !price || price->CheckAndPay(PriceCount());
}

// Taken at the moment of the pick, because for parts and decals the price source depends on what
// the screen shows then.
PaintingCartData PaintingItemUnit::cartData() const {
  PaintingCartData data;
  if (markImage) data.sprite = markImage->sprite;
  if (nameText) data.showName = nameText->GetText();
  data.categoryID = CategoryID();
  data.keyID = KeyID();
  data.priceData = PriceData();
  data.price = PriceCount();
  return data;
}

void PaintingItemUnit::SelectItem() { Pick(true); }

void PaintingItemUnit::Pick(bool checkCategory) {
  if (auto* list = List()) list->SelectItem(this);
  auto* screen = Screen();
  if (!screen) return;
  // Called for free and unlocked items too: AddCartData does not list them, but may have to remove
  // the entry that they replace.
  if (screen->cartPopUp) screen->cartPopUp->AddCartData(cartData(), checkCategory);
  screen->haveChange = true;
}

void PaintingItemUnitShow::Init(CarPaintingUnitData& scheme) {
  // Points into the scheme list, so these cells must be made anew after a scheme is added or
  // deleted.
  data = &scheme;
  if (nameText) nameText->SetLiteral(scheme.ShowName());  // the player's own name for it
  if (markImage) markImage->Object().SetActive(!scheme.IsNull());
}

void PaintingItemUnitShow::SelectItem() {
  PaintingItemUnit::SelectItem();
  auto* screen = Screen();
  // An empty slot is only highlighted, as it holds nothing to load.
  if (!data || data->IsNull() || !screen || !screen->popUp) return;
  // The callback gets a copy of the index rather than the cell, which may be gone by the time the
  // player answers.
  const int scheme = index;
  screen->popUp->Show("是否加载该方案", [scheme](const std::string&) {
    if (auto* schemes = SchemesOnShow()) schemes->ResetCustomsID(scheme);
  });
}

void PaintingItemUnitItemEntity::Init(std::shared_ptr<ItemEntity> item) {
  itemEntity = std::move(item);
  Object().SetName(itemEntity->ID());
  if (nameText) nameText->SetText(itemEntity->descriptionName);
  if (markImage) markImage->sprite = itemEntity->icon;
}

std::string PaintingItemUnitItemEntity::CategoryID() const {
  return itemEntity && itemEntity->category ? itemEntity->category->ID() : "";
}

std::string PaintingItemUnitItemEntity::KeyID() const { return itemEntity ? itemEntity->ID() : ""; }

PriceDataBase* PaintingItemUnitItemEntity::PriceData() const {
  // The part in focus decides the price source, not the item's own category.
  switch (PaintingSystemPanel::PartType()) {
    case FocusPartType::Door: return doorData.get();
    case FocusPartType::WheelFront:
    case FocusPartType::WheelBack: return wheelData.get();
    default: return itemData.get();
  }
}

int PaintingItemUnitItemEntity::PriceCount() const { return itemEntity ? itemEntity->price : 0; }

void PaintingItemUnitItemEntity::SelectItem() {
  PaintingItemUnit::SelectItem();
  BaseCar* car = CarOnShow();
  if (!car || !itemEntity) return;
  // Changes are made to a local blueprint and reach the car by being stored and then having it
  // rebuilt, in that order, as the new car comes from the stored record.
  BlueprintRuntimeData blueprint = car->BlueprintRuntimeData();
  if (auto* row = blueprint.GetRowData(FocusPartConfig::GetSelectChangeID(CategoryID()))) {
    row->itemEntityId = itemEntity->ID();
  }
  RuntimeDatabase::SetBlueprintRuntimeData(blueprint.id, blueprint);
  if (auto* manager = PaintingManager::Instance()) manager->RequestRecreateCar();
  if (PaintingSystemPanel::PartType() != FocusPartType::Door) return;
  // The new car is there from the end of the frame.
  if (auto* manager = PaintingManager::Instance()) {
    // The controller is looked up inside the callback, because Instance gives the one made last;
    // asking earlier could return that of the car being replaced.
    manager->Invoke(0, [] {
      if (auto* doors = CarPaintingController::Instance()) doors->DoOpenAnimation(FocusPartType::Door);
    });
  }
}

void PaintingItemWrap::Init(std::shared_ptr<WrapData> wrap) {
  wrapData = std::move(wrap);
  Object().SetName(wrapData->ID());
  if (markImage) markImage->sprite = wrapData->image ? wrapData->image : ui::Sprite("close");
  // Only the entry for no wrap has a caption; the others are told apart by their picture.
  if (nameText) nameText->SetText(wrapData->IsNone() ? "无" : "");
}

std::string PaintingItemWrap::CategoryID() const {
  return wrapData && wrapData->category ? wrapData->category->ID() : "";
}

std::string PaintingItemWrap::KeyID() const { return wrapData ? wrapData->ID() : ""; }

int PaintingItemWrap::PriceCount() const { return wrapData ? wrapData->price : 0; }

void PaintingItemWrap::SelectItem() {
  PaintingItemUnit::SelectItem();
  BaseCar* car = CarOnShow();
  if (!car || !wrapData) return;
  BlueprintRuntimeData blueprint = car->BlueprintRuntimeData();
  BlueprintRuntimeRowData* body = blueprint.GetRowData("Body");
  if (!body) return;
  body->materialDisplayData.wrapId = wrapData->ID();
  // A wrap changes nothing but the material, so it is set on the present car and stored without
  // requesting a new one.
  car->materialController.SetMaterial(body->materialDisplayData);
  RuntimeDatabase::SetBlueprintRuntimeData(blueprint.id, blueprint);
}

void PaintingItemDecal::Init(std::shared_ptr<DecalData> decal) {
  decalData = std::move(decal);
  Object().SetName(decalData->ID());
  if (markImage) markImage->sprite = decalData->image;
}

std::string PaintingItemDecal::CategoryID() const {
  return decalData && decalData->category ? decalData->category->ID() : "";
}

std::string PaintingItemDecal::KeyID() const { return decalData ? decalData->ID() : ""; }

PriceDataBase* PaintingItemDecal::PriceData() const {
  // Decals and stickers share this kind of cell, so the page decides which price source applies.
  return PaintingSystemPanel::PageType() == PaintPageType::Sticker ? coinData.get() : sprayPaintData.get();
}

int PaintingItemDecal::PriceCount() const { return decalData ? decalData->price : 0; }

void PaintingItemDecal::SelectItem() {
  auto* decals = DecalManager::Instance();
  // A pick while a layer is selected replaces that layer's decal, and so only that decal's place in the cart: other
  // layers of the same category stay owed. Without a selection it adds a layer, which supersedes nothing.
  const DecalCommand* editing = decals ? decals->commandManager.current() : nullptr;
  // Held by shared pointer because AddDecal may put another decal on that layer, while the old one
  // is still needed for the cart afterwards.
  const std::shared_ptr<DecalData> replaced = editing ? editing->decal : nullptr;
  Pick(false);
  if (!decals || !decalData) return;
  // Only the Decal page goes back to white before adding; the Sticker page keeps the current
  // colour.
  if (PaintingSystemPanel::PageType() == PaintPageType::Decal) decals->currentColor = kWhite;
  decals->AddDecal(decalData);
  auto* screen = Screen();
  if (!screen || !screen->cartPopUp) return;
  // Must follow AddDecal, as it looks at the layers then on the car. If two layers show one decal
  // and the selected layer gets another, the first decal is still shown and stays owed.
  if (replaced && replaced != decalData) screen->cartPopUp->RemoveUnshownDecal(*replaced);
  screen->cartPopUp->RemoveUnshownDecal(*decalData);  // a pick that missed the car
}

// ---- The list

template <class Cell>
Cell& PaintingItemListPane::Add(const Prefab& clone) {
  // The prefab has to carry a component of type Cell, since the result of Get is dereferenced
  // directly.
  auto& cell = *AddCell(*grid, clone).Get<Cell>();
  unitList.emplace_back(cell);
  return cell;
}

void PaintingItemListPane::CreateList() {
  // Set before the cells are made, because CreateParts and CreateDecals choose their contents by
  // it.
  pageType = PaintingSystemPanel::PageType();
  DestroyCells(unitList);
  // The selected cell was among those just destroyed, and not every page selects a new one.
  currentItem = nullptr;
  switch (pageType) {
    case PaintPageType::ExteriorSelect: CreateSchemes(); break;
    case PaintPageType::ItemEntity:
    case PaintPageType::Tire:
    case PaintPageType::WheelHub:
    case PaintPageType::Caliper:
    case PaintPageType::Rack:
    case PaintPageType::RoofLight: CreateParts(); break;
    case PaintPageType::Wrap: CreateWraps(); break;
    case PaintPageType::Decal:
    case PaintPageType::Sticker: CreateDecals(); break;
    default: break;
  }
  // The index is the place in the list, which for schemes is also the index that ResetCustomsID
  // takes.
  for (int i = 0; i < std::ssize(unitList); ++i) unitList[i]->index = i;
  // A page that makes no cells never reaches SelectItem, so the button is refreshed here and hides
  // when nothing is selected.
  if (auto* screen = Screen(); screen && screen->downPane && screen->downPane->unlockButton)
    screen->downPane->unlockButton->SetItem(currentItem.Get());
}

void PaintingItemListPane::CreateSchemes() {
  CarPaintingData* schemes = SchemesOnShow();
  if (!schemes) return;
  for (int i = 0; i < schemes->unitListCount(); ++i) {
    auto& cell = Add<PaintingItemUnitShow>(itemShowClone);
    cell.index = i;
    cell.Init(*schemes->UnitList(i));
  }
  // This is the list's own SelectItem, which only highlights: no scheme is loaded and nothing
  // enters the cart.
  SelectItem(schemes->currentSelectID());
}

void PaintingItemListPane::CreateParts() {
  std::string rowId;
  switch (pageType) {
    case PaintPageType::Caliper: rowId = "Caliper"; break;
    case PaintPageType::WheelHub: rowId = "WheelHub"; break;
    case PaintPageType::RoofLight: rowId = "RoofLight"; break;
    // ItemEntity, Tire and Rack pages have no fixed row and take it from the part in focus.
    default: rowId = FocusPartConfig::GetBlueprintModifiedRowID(PaintingSystemPanel::PartType()); break;
  }
  // Two ids are in use: rowId finds the parts that the vehicle may have, blueprintRowId the row
  // that holds the mounted one.
  const std::string blueprintRowId = FocusPartConfig::GetSelectChangeID(rowId);
  const auto& car = CarConfig::CarData();
  // A car without a list of permitted parts leaves the page empty.
  if (!car || !car->vehicleData || !car->vehicleData->modifiedRangeData) return;
  const auto* range = car->vehicleData->modifiedRangeData->GetBlueprintModifiedRowData(rowId);
  if (!range) return;
  for (const auto& item : range->modifiableItems) {
    if (item) Add<PaintingItemUnitItemEntity>(itemItemEntityClone).Init(item);
  }
  const auto* row = car->PaintingData().runtimeData.GetRowData(blueprintRowId);
  const std::string mounted = row ? row->itemEntityId : "";
  SelectLast([&](PaintingItemUnit& cell) { return cell.KeyID() == mounted; });
}

void PaintingItemListPane::CreateWraps() {
  for (const auto& wrap : Catalogue().wrapDatas) Add<PaintingItemWrap>(itemWrap).Init(wrap);
  const CarPaintingData* schemes = SchemesOnShow();
  // Without schemes or a "Body" row, no wrap counts as chosen.
  const auto* body = schemes ? schemes->runtimeData.GetRowData("Body") : nullptr;
  const std::string chosen = body ? body->materialDisplayData.wrapId : "";
  SelectLast([&](PaintingItemUnit& cell) { return cell.KeyID() == chosen; });
}

void PaintingItemListPane::CreateDecals() {
  const Database& catalogue = Catalogue();
  const auto& decals = pageType == PaintPageType::Sticker ? catalogue.stickerDatas : catalogue.decalDatas;
  for (const auto& decal : decals) Add<PaintingItemDecal>(itemDecal).Init(decal);
  // Opens with nothing selected, as a car can carry many decals and none of them is the current
  // choice.
  SelectItem(nullptr);
}

// If several cells match, the last one wins; if none does, the first cell is selected, and an
// empty list selects nothing.
void PaintingItemListPane::SelectLast(const std::function<bool(PaintingItemUnit&)>& matches) {
  PaintingItemUnit* found = nullptr;
  for (const auto& cell : unitList)
    if (matches(*cell)) found = cell.Get();
  if (!found && !unitList.empty()) found = unitList.front().Get();
  SelectItem(found);
}

void PaintingItemListPane::SelectItem(int index) {
  // An index out of range clears the selection instead of failing.
  SelectItem(index >= 0 && index < std::ssize(unitList) ? unitList[index].Get() : nullptr);
}

// Passing null removes every highlight and hides the unlock button.
void PaintingItemListPane::SelectItem(PaintingItemUnit* item) {
  currentItem = item;
  for (const auto& cell : unitList)
    if (auto* unit = cell.Get()) unit->SetSelect(unit == item);  // a cell may be gone with its list
  if (auto* screen = Screen(); screen && screen->downPane && screen->downPane->unlockButton)
    screen->downPane->unlockButton->SetItem(item);
}

// Cells are hidden rather than removed, so their indexes and the selection stay valid. An empty
// category shows them all.
void PaintingItemListPane::SetListCategory(const std::string& categoryID) {
  for (const auto& cell : unitList)
    if (auto* unit = cell.Get()) unit->Object().SetActive(categoryID.empty() || unit->CategoryID() == categoryID);
}

}  // namespace carbox
