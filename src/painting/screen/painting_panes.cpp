/*
 * Puts the player's colour, finish, decal and tyre choices on the car on show and keeps them in
 * its blueprint. Edits of rows, layers and tyres go through StoreCarOnShow, which reads the
 * blueprint, changes it and writes it back, while the live car is updated beside it. The panes
 * hold no page or part of their own: they ask the screen for the page, and the item list for the
 * current cell, whose category names the blueprint row. Decal layers live in the DecalManager,
 * whose change event refreshes the layer list, the tool and the colour pane and stores the layers
 * again.
 */
#include "painting/screen/painting_panes.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/events/event_handler.h"
#include "foundation/lists/drag_layout_children_order.h"
#include "painting/common/list_cells.h"
#include "painting/common/on_show.h"
#include "painting/decals/decal_manager.h"
#include "painting/schemes/painting_manager.h"
#include "painting/screen/painting_cart.h"
#include "painting/tools/decal_tool_view.h"
#include "vehicle/assembly/base_car.h"
#include "vehicle/catalogue/database.h"

namespace carbox {
namespace {

PaintingSystemPanel* Screen() { return PaintingSystemPanel::Instance(); }

// Null when the screen, the down pane, the list or the pick is missing, so callers need to test
// only one pointer.
PaintingItemUnit* CurrentItem() {
  auto* screen = Screen();
  auto* list = screen && screen->downPane ? screen->downPane->itemListPane.Get() : nullptr;
  return list ? list->currentItem.Get() : nullptr;
}

PaintingColorPane* ColorPane() {
  auto* screen = Screen();
  return screen && screen->downPane ? screen->downPane->colorPane.Get() : nullptr;
}

// Returns a reference into the row, so assigning to it edits the blueprint at hand. Even a read
// gives a row without colours a white first one.
Color& SlotZero(BlueprintRuntimeRowData& row) {
  auto& colors = row.materialDisplayData.colors;
  if (colors.empty()) colors.push_back(kWhite);
  return colors.front();
}

// Serializes the whole stack anew, so no caller has to tell which layer changed. Without a decal
// manager the stored layers stay as they are.
void StoreLayers() {
  auto* decals = DecalManager::Instance();
  if (!decals) return;
  StoreCarOnShow([&](BlueprintRuntimeData& blueprint) { blueprint.decalStoreData = decals->Serialize(); });
}

}  // namespace

void StoreCarOnShow(const std::function<void(BlueprintRuntimeData&)>& change) {
  BaseCar* car = CarOnShow();
  if (!car) return;
  BlueprintRuntimeData blueprint = car->BlueprintRuntimeData();
  change(blueprint);
  // This runs even when `change` returned early, as the one in ChangeColor does for a missing row.
  // The id is read after the edit, so `change` must leave it alone.
  RuntimeDatabase::SetBlueprintRuntimeData(blueprint.id, blueprint);
}

// ---- Colour

void PaintingColorPane::Show() {
  Object().SetActive(true);
  Reflash();
}

// `shown` stays empty on pages without a colour, and when the car, the row or the pick is missing.
// The picker and currentColor then keep what they had.
void PaintingColorPane::Reflash() {
  std::optional<Color> shown;
  BaseCar* car = CarOnShow();
  switch (PaintingSystemPanel::PageType()) {
    case PaintPageType::BodyColor:
      if (car) {
        BlueprintRuntimeData blueprint = car->BlueprintRuntimeData();
        // The Body row speaks for the whole car here, even when ChangeColor has given a single
        // part a colour of its own.
        if (auto* body = blueprint.GetRowData("Body")) shown = SlotZero(*body);
      }
      break;
    case PaintPageType::Decal:
    case PaintPageType::Sticker:
      if (const auto* decals = DecalManager::Instance()) shown = decals->currentColor;
      break;
    case PaintPageType::ItemEntity:
      if (const PaintingItemUnit* item = CurrentItem(); item && car) {
        BlueprintRuntimeData blueprint = car->BlueprintRuntimeData();
        if (auto* row = blueprint.GetRowData(item->CategoryID())) shown = SlotZero(*row);
      }
      break;
    default: break;
  }
  if (!shown) return;
  // Seeded here, so that saving every colour before any pick keeps the colour on show.
  currentColor = *shown;
  if (colorPicker) colorPicker->SetCurrentColor(*shown);
}

void PaintingColorPane::OnColorChanged(Color color) {
  // The picker's own colour wins; the argument counts only when no picker is bound.
  currentColor = colorPicker ? colorPicker->CurrentColor() : color;
  ChangeColor();
}

// The page decides where the colour goes. BodyColor writes every row, the decal pages hand it to
// the decal manager without storing anything here, and ItemEntity writes the one row of the picked
// part. On other pages only currentColor changes.
void PaintingColorPane::ChangeColor() {
  const PaintPageType page = PaintingSystemPanel::PageType();
  if (page == PaintPageType::BodyColor) SaveToAllBody();
  if (page == PaintPageType::Sticker || page == PaintPageType::Decal) {
    if (auto* decals = DecalManager::Instance()) decals->currentColor = currentColor;
  }
  if (page != PaintPageType::ItemEntity) return;
  const PaintingItemUnit* item = CurrentItem();
  BaseCar* car = CarOnShow();
  if (!item || !car) return;
  StoreCarOnShow([&](BlueprintRuntimeData& blueprint) {
    BlueprintRuntimeRowData* row = blueprint.GetRowData(item->CategoryID());
    if (!row) return;
    SlotZero(*row) = currentColor;
    // The colour is stored either way; the live part is repainted only when its row maps to an
    // item category.
    if (const auto category = row->ItemCategory())
      car->materialController.SetItemMaterial(*category, row->materialDisplayData);
  });
}

// Also reached from the down pane's save-all button, so it takes currentColor whatever the page:
// with red picked for the hood, every row becomes red.
void PaintingColorPane::SaveToAllBody() {
  BaseCar* car = CarOnShow();
  if (!car) return;
  StoreCarOnShow([&](BlueprintRuntimeData& blueprint) {
    for (BlueprintRuntimeRowData& row : blueprint.itemBlueprintRowDatas) SlotZero(row) = currentColor;
    // One call with the Body row's material stands for the whole live car. A blueprint without
    // that row still gets its colours stored, but no repaint is asked for here.
    if (const auto* body = blueprint.GetRowData("Body")) car->materialController.SetMaterial(body->materialDisplayData);
  });
}

// ---- Finishes

void PaintingChangeMaterialUnit::Init(std::shared_ptr<MaterialData> material) {
  // The material must not be null: its ID is read at once, unlike in KeyID and PriceCount, which
  // answer with an empty key and a zero price before Init.
  materialData = std::move(material);
  Object().SetName(materialData->ID());
  if (markImage) markImage->sprite = materialData->icon;
  if (nameText) nameText->SetText(materialData->descriptionName);
}

std::string PaintingChangeMaterialUnit::KeyID() const { return materialData ? materialData->ID() : ""; }

int PaintingChangeMaterialUnit::PriceCount() const { return materialData ? materialData->price : 0; }

// The finish goes onto the car first and without asking whether it is unlocked; payment is left to
// the unlock button and the cart, which both receive this cell afterwards. Each of those steps is
// skipped on its own when its pane is missing.
void PaintingChangeMaterialUnit::SelectItem() {
  ChangeMaterial();
  auto* screen = Screen();
  if (!screen) return;
  if (auto* pane = screen->leftPane ? screen->leftPane->changeMaterialPane.Get() : nullptr) pane->SelectUnit(this);
  if (screen->downPane && screen->downPane->unlockButton) screen->downPane->unlockButton->SetItem(this);
  if (screen->cartPopUp) screen->cartPopUp->AddCartData(cartData(), true);
}

void PaintingChangeMaterialUnit::ChangeMaterial() {
  BaseCar* car = CarOnShow();
  if (!car || !materialData) return;
  // BodyColor and Wrap give the finish to every row, ItemEntity to the picked part's row only.
  // Elsewhere a pick leaves the materials alone, though SelectItem still puts it in the cart.
  switch (PaintingSystemPanel::PageType()) {
    case PaintPageType::BodyColor:
    case PaintPageType::Wrap:
      StoreCarOnShow([&](BlueprintRuntimeData& blueprint) {
        for (BlueprintRuntimeRowData& row : blueprint.itemBlueprintRowDatas)
          row.materialDisplayData.materialId = materialData->ID();
        if (const auto* body = blueprint.GetRowData("Body"))
          car->materialController.SetMaterial(body->materialDisplayData);
      });
      break;
    case PaintPageType::ItemEntity: {
      const PaintingItemUnit* item = CurrentItem();
      if (!item) return;
      StoreCarOnShow([&](BlueprintRuntimeData& blueprint) {
        BlueprintRuntimeRowData* row = blueprint.GetRowData(item->CategoryID());
        if (!row) return;
        row->materialDisplayData.materialId = materialData->ID();
        if (const auto category = row->ItemCategory())
          car->materialController.SetItemMaterial(*category, row->materialDisplayData);
      });
      break;
    }
    default: break;
  }
}

void PaintingChangeMaterialPane::Start() {
  if (!PaintingManager::Instance()) return;
  // The cells must exist before Reflash can mark one. If Show ran before Start, it found an empty
  // list, and the Reflash below sets the mark after all.
  CreateList();
  Reflash();
}

void PaintingChangeMaterialPane::CreateList() {
  DestroyCells(unitList);
  for (const auto& material : Catalogue().materialDatas) {
    auto& cell = *AddCell(*layout, unitClone).Get<PaintingChangeMaterialUnit>();
    cell.Init(material);
    unitList.emplace_back(cell);
  }
}

void PaintingChangeMaterialPane::Show() {
  Object().SetActive(true);
  Reflash();
}

void PaintingChangeMaterialPane::Reflash() {
  BaseCar* car = CarOnShow();
  if (!car) return;
  // `row` will point into this local blueprint, which therefore has to live until the end of the
  // method.
  BlueprintRuntimeData blueprint = car->BlueprintRuntimeData();
  const BlueprintRuntimeRowData* row = nullptr;
  switch (PaintingSystemPanel::PageType()) {
    case PaintPageType::BodyColor:
    case PaintPageType::Wrap: row = blueprint.GetRowData("Body"); break;
    case PaintPageType::ItemEntity:
      if (const PaintingItemUnit* item = CurrentItem()) row = blueprint.GetRowData(item->CategoryID());
      break;
    default: break;
  }
  if (row) SelectUnit(row->materialDisplayData.MaterialData().get());
}

// Compares addresses, so the finish must be the very object a cell was made from, not an equal
// copy. Without a match the old mark stays.
void PaintingChangeMaterialPane::SelectUnit(const MaterialData* materialData) {
  if (!materialData) return;
  for (const auto& cell : unitList)
    if (cell->materialData.get() == materialData) return SelectUnit(cell.Get());
}

// Also clears every mark when `unit` is null or not in the list.
void PaintingChangeMaterialPane::SelectUnit(PaintingItemUnit* unit) {
  for (const auto& cell : unitList) cell->SetSelect(cell.Get() == unit);
}

// ---- Decal layers

void PaintingDecalPane::OnEnable() {
  // Starts hidden; OnCommandChanged brings the tool up once a layer is current.
  if (toolPanel) toolPanel->Object().SetActive(false);
  StartRoutine(Listen());
}

Routine PaintingDecalPane::Listen() {
  while (!DecalManager::Instance()) co_await EndOfFrame();
  // The object itself is kept, so that OnDisable unregisters from the one registered here even if
  // the manager has been replaced since. It is still null when the pane is disabled while waiting
  // for the manager.
  listened = DecalManager::Instance()->Object();
  EventHandler::RegisterEvent(*listened, kCommandChangedEvent, *this, &PaintingDecalPane::OnCommandChanged);
}

void PaintingDecalPane::OnDisable() {
  if (listened)
    EventHandler::UnregisterEvent(*listened, kCommandChangedEvent, *this, &PaintingDecalPane::OnCommandChanged);
  listened = nullptr;
}

void PaintingDecalPane::OnCommandChanged() {
  auto* screen = Screen();
  auto* decals = DecalManager::Instance();
  if (!screen || !decals) return;
  // Rebuilt only while on view; a hidden list is built afresh by its Show.
  if (screen->leftPane && screen->leftPane->decalEditPane->Object().ActiveSelf())
    screen->leftPane->decalEditPane->CreateList();
  const bool selected = decals->commandManager.current() != nullptr;
  if (toolPanel) toolPanel->Object().SetActive(selected);
  // A current layer opens the colours on the sticker page only, and having none closes them on
  // every page. With a layer current on the decal page they stay as they are.
  if (PaintingColorPane* colors = ColorPane()) {
    if (selected && PaintingSystemPanel::PageType() == PaintPageType::Sticker)
      colors->Show();
    else if (!selected)
      colors->Object().SetActive(false);
  }
  StoreLayers();
  Log::Info("OnCommandChanged!!!");
}

void PaintingDecalEditUnit::Init(std::shared_ptr<DecalCommand> command) {
  decalCommand = std::move(command);
  SetSelect(false);
  if (markImage && decalCommand->decal) {
    markImage->sprite = decalCommand->decal->image;
    // A colour with zero alpha counts as no tint, since it would make the icon invisible: (1, 0,
    // 0, 0) is drawn white, while alpha 0.2 is used as it is.
    markImage->color = decalCommand->color.a > 0 ? decalCommand->color : kWhite;
  }
}

void PaintingDecalEditUnit::SetSelect(bool isSelect) {
  if (selectCover) selectCover->SetActive(isSelect);
}

// A layer is a sticker when its category is in the catalogue's sticker list; a missing command,
// decal or category means no.
bool PaintingDecalEditUnit::isSticker() const {
  if (!decalCommand || !decalCommand->decal || !decalCommand->decal->category) return false;
  const auto& stickers = Catalogue().stickerCategorys;
  return std::ranges::find(stickers, decalCommand->decal->category) != stickers.end();
}

void PaintingDecalEditUnit::SelectItem() {
  auto* screen = Screen();
  auto* pane = screen && screen->leftPane ? screen->leftPane->decalEditPane.Get() : nullptr;
  if (pane) pane->SelectItem(*this);
}

void PaintingDecalEditPane::OnEnable() {
  if (orderController) orderController->ReOrderEvent.Subscribe(*this, &PaintingDecalEditPane::ReOrderDecal);
}

void PaintingDecalEditPane::OnDisable() {
  if (orderController) orderController->ReOrderEvent.Unsubscribe(*this);
}

void PaintingDecalEditPane::Show() {
  Object().SetActive(true);
  CreateList();
}

void PaintingDecalEditPane::CreateList() {
  DestroyCells(unitList);
  const auto* decals = DecalManager::Instance();
  if (!decals) return;
  for (int i = 0; i < std::ssize(decals->commandManager.commands); ++i) {
    auto& cell = *AddCell(*layout, unitClone).Get<PaintingDecalEditUnit>();
    cell.Init(decals->commandManager.commands[i]);
    // Must equal the layer's position in the manager's commands, because SelectItem passes it to
    // SelectCommandDecal.
    cell.index = i;
    cell.SetSelect(i == decals->commandManager.currentIdx);
    unitList.emplace_back(cell);
  }
  // Dropping the pending call first lets several rebuilds within 0.1 s end in a single refresh,
  // after the last one.
  CancelInvoke("ReflashOrder");
  Invoke(
      0.1f,
      [this] {
        if (orderController) orderController->Reflash();
      },
      "ReflashOrder");
}

void PaintingDecalEditPane::SelectItem(PaintingDecalEditUnit& unit) {
  auto* decals = DecalManager::Instance();
  // While a layer is being edited a pick is ignored, so the edit has to end before another layer
  // can be taken up.
  if (!decals || decals->commandManager.current()) return;
  decals->SelectCommandDecal(unit.index);
  for (const auto& cell : unitList) cell->SetSelect(cell.Get() == &unit);
  if (PaintingColorPane* colors = ColorPane()) {
    if (unit.isSticker())
      colors->Show();
    else
      colors->Object().SetActive(false);
  }
}

// After a drag the order of the layout's children is the truth, and cells, indexes and layers are
// rebuilt from it. With A, B, C and C dragged to the front, the places sort to C, A, B, which get
// the indexes 0, 1, 2. The places themselves need not start at zero.
void PaintingDecalEditPane::ReOrderDecal() {
  auto* decals = DecalManager::Instance();
  if (!decals) return;
  std::vector<std::pair<int, Ref<PaintingDecalEditUnit>>> ordered;
  for (const auto& cell : unitList) ordered.emplace_back(cell->Object().SiblingIndex(), cell);
  // Sorts by place alone, so the cell references need no ordering of their own.
  std::ranges::sort(ordered, {}, &std::pair<int, Ref<PaintingDecalEditUnit>>::first);
  unitList.clear();
  std::vector<std::shared_ptr<DecalCommand>> layers;
  for (auto& [place, cell] : ordered) {
    cell->index = static_cast<int>(unitList.size());
    unitList.push_back(cell);
    layers.push_back(cell->decalCommand);
  }
  Log::Info("ReOrderDecal");
  decals->SetReorderedCommands(std::move(layers));
  // Must follow SetReorderedCommands, since it serializes what the manager holds at that moment.
  StoreLayers();
}

// ---- Tyres

int PaintingWheelHubPane::currentAxe() { return PaintingSystemPanel::PartType() == FocusPartType::WheelBack ? 1 : 0; }

void PaintingWheelHubPane::Show() {
  Object().SetActive(true);
  // Set silently so that merely opening the pane does not run OnSizeChanged and store a blueprint.
  // Every part other than the back wheel reads as axle 0.
  if (BaseCar* car = CarOnShow(); car && sizeSlider) sizeSlider->SetValueSilently(car->GetTireThickness(currentAxe()));
}

void PaintingWheelHubPane::OnSizeChanged(float v) {
  BaseCar* car = CarOnShow();
  if (!car) return;
  car->SetTireThickness(currentAxe(), std::trunc(v));
  StoreCarOnShow([&](BlueprintRuntimeData& blueprint) {
    const auto axe = static_cast<size_t>(currentAxe());
    // Grows the list just far enough: for the back axle, index 1, an empty list gets two entries,
    // the first with default values.
    if (blueprint.tireDisplayDatas.size() <= axe) blueprint.tireDisplayDatas->resize(axe + 1);
    blueprint.tireDisplayDatas[axe].thickness = v;
  });
}

}  // namespace carbox
