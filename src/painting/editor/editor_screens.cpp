/*
 * Runs the prototype editor's screens. A screen hands its data to the next controller, pushes it,
 * and the new one fills its lists in OnEnable; clicks then come back as indices into the vectors
 * that it kept. BodyController edits one blueprint copy that it holds while open, whereas the
 * colour and wrap screens take a new copy from the car for each change. Decals go through the
 * decal manager, whose event makes the decal screen list its layers again and store them.
 */
#include "painting/editor/editor_screens.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/color_picker.h"
#include "foundation/events/event_handler.h"
#include "painting/decals/decal_manager.h"
#include "painting/editor/editor_cells.h"
#include "painting/projector/paint_controller.h"
#include "painting/schemes/car_painting_data.h"
#include "painting/schemes/painting_manager.h"
#include "vehicle/assembly/base_car.h"
#include "vehicle/assembly/wheel_controller.h"
#include "vehicle/catalogue/database.h"

namespace carbox {
namespace {

// Needs a painting manager with a current car, since neither is tested here. OnDisable of the
// decal screen does its own tests instead.
BaseCar& CurrentCar() { return *PaintingManager::Instance()->currentCar; }

void Store(const BlueprintRuntimeData& blueprint) { RuntimeDatabase::SetBlueprintRuntimeData(blueprint.id, blueprint); }

/// Lets `change` edit the blueprint and its body's paint, then shows and stores the result.
void RepaintBody(auto change) {
  // `body` refers into this local copy, so whatever `change` does to it is also in the blueprint
  // that is stored at the end.
  BlueprintRuntimeData blueprint = CurrentCar().BlueprintRuntimeData();
  MaterialDisplayData& body = blueprint.GetRowData(kBodyRowId)->materialDisplayData;
  change(blueprint, body);
  CurrentCar().materialController.SetMaterial(body);
  Store(blueprint);
}

void SetFirstColor(MaterialDisplayData& paint, Color color) {
  // Calling front() on an empty vector is undefined, so a paint without colours first gets one.
  // Colours after the first are left alone.
  if (paint.colors.empty()) paint.colors.emplace_back();
  paint.colors.front() = color;
}

void ShowName(TitleCell& cell, const std::shared_ptr<DescriptionScriptableData>& entry) {
  cell.title->SetText(entry->descriptionName);
}

}  // namespace

void PaintingMenuController::ToPainting() {
  // Needs at least one car in the catalogue. The data is set before the push, so the screen has it
  // when it opens.
  Manager().GetController<PaintingController>()->Data = Catalogue().vehiclePaitingDatas.front();
  Push<PaintingController>();
}

void PaintingController::ToBody() {
  // BodyController reads `Data` in OnEnable, so it has to be set before the push.
  Manager().GetController<BodyController>()->Data = Data;
  Push<BodyController>();
}

void PaintingController::ToWheel() {
  Manager().GetController<WheelController>()->Data = Data;
  Push<WheelController>();
}

void PaintingController::ToDecal() { Push<DecalController>(); }
void PaintingController::ToPaintColor() { Push<PaintColorController>(); }
void PaintingController::ToWrap() { Push<WrapController>(); }

void BodyController::OnEnable() {
  const BlueprintConfigData& factory = *Data->blueprintConfigData;
  // Read once for each opening; the clicks below change this copy and store it whole.
  blueprintRuntimeData = RuntimeDatabase::GetBlueprintRuntimeData(factory.ID(), CarPaintingData::kDefaultSlot);
  blueprintCategoryRowDatas = factory.itemBlueprintCategory->blueprintCategoryDetailDatas;
  ListCells<ItemCategoryCell>(*rootCategory, categoryCell, blueprintCategoryRowDatas, *this,
                              &BodyController::OnClickCategory,
                              [](TitleCell& cell, const auto& row) { ShowName(cell, row.itemCategory); });
  ListItems();
}

void BodyController::ListItems() {
  const std::string& category = CurrentCategory().ID();
  // The factory part always comes first, and the loop skips it when the range names it again:
  // factory part A with the range A, B, C lists A, B, C.
  items = {Data->blueprintConfigData->GetRowData(category)->itemEntity};
  for (const auto& item : Data->modifiedRangeData->GetBlueprintModifiedRowData(category)->modifiableItems) {
    if (item != items.front()) items.push_back(item);  // the catalogue's ranges hold the factory part too
  }
  ListCells<ItemCell>(*rootItems, itemCell, items, *this, &BodyController::OnClickItem, ShowName);
}

void BodyController::OnClickCategory(int index) {
  categoryIndex = index;
  // The items must be listed anew before the search, because `items` still holds the previous
  // category's parts.
  ListItems();
  const auto mounted = std::ranges::find(items, CurrentRow().itemEntityId, &ItemEntity::name);
  itemIndex = mounted == items.end() ? -1 : static_cast<int>(mounted - items.begin());
}

void BodyController::OnClickItem(int index) {
  itemIndex = index;
  CurrentRow().itemEntityId = items[index]->ID();
  Store(blueprintRuntimeData);
  // Another part means asking for the car to be built again, while a change of paint goes straight
  // to the material controller.
  PaintingManager::Instance()->RequestRecreateCar();
}

void BodyController::OnClickMaterial(int index) {
  CurrentRow().materialDisplayData.materialId = Catalogue().materialDatas[index]->ID();
  RepaintAndStore();
}

void BodyController::OnClickColor(int index) {
  SetFirstColor(CurrentRow().materialDisplayData, colorList[index]);
  RepaintAndStore();
  Log::Info("runtimeData = {}", blueprintRuntimeData.ToJson());
  Log::Info("OnClickColor - ");
}

void BodyController::RepaintAndStore() {
  // Repaints only the parts of the current category, and then stores the whole blueprint.
  CurrentCar().materialController.SetItemMaterial(CurrentCategory(), CurrentRow().materialDisplayData);
  Store(blueprintRuntimeData);
}

void PaintColorController::OnEnable() {
  colors = Catalogue().colors;
  ListCells<ColorCell>(*rootColor, cellPrefab, colors, *this, &PaintColorController::OnClickColor,
                       [](IconCell& cell, Color color) { cell.icon->color = color; });
}

void PaintColorController::OnClickColor(int index) {
  currentColor = colors[index];
  ChangeColor();
}

void PaintColorController::OnColorChanged(Color) {
  // The colour passed with the event is ignored in favour of the picker's own current one.
  currentColor = colorPicker->CurrentColor();
  ChangeColor();
}

void PaintColorController::ChangeColor() {
  RepaintBody([this](BlueprintRuntimeData& blueprint, MaterialDisplayData&) {
    // Every row of the blueprint takes the colour, but RepaintBody hands only the body's paint to
    // the material controller. Materials and wraps stay as they were.
    for (auto& row : blueprint.itemBlueprintRowDatas) SetFirstColor(row.materialDisplayData, currentColor);
  });
}

void PaintColorController::OnClickMaterial(int index) {
  // Changes the finish of the body's row alone; its colours and wrap are kept.
  RepaintBody([=](auto&, MaterialDisplayData& body) { body.materialId = Catalogue().materialDatas[index]->ID(); });
}

void WrapController::OnEnable() {
  wrapDatas = Catalogue().wrapDatas;
  ListCells<WrapCell>(*rootWrap, cellPrefab, wrapDatas, *this, &WrapController::OnClickColor,
                      [](IconCell& cell, const auto& wrap) { cell.icon->sprite = wrap->image; });
}

void WrapController::OnClickColor(int index) {
  // The index refers to the list taken in OnEnable, which has the same order as the cells.
  RepaintBody([&](auto&, MaterialDisplayData& body) { body.wrapId = wrapDatas[index]->ID(); });
}

void DecalController::OnEnable() {
  dataList = Catalogue().decalCategorys;
  ListCells<DecalCategoryCell>(*rootCategory, categoryCell, dataList, *this, &DecalController::OnClickCategory,
                               ShowName);
}

void DecalController::OnClickCategory(int index) {
  // The category goes in before the push, because DecalEditController asks for its decals in
  // OnEnable.
  Manager().GetController<DecalEditController>()->categoryData = dataList[index];
  Push<DecalEditController>();
}

void DecalEditController::OnEnable() {
  // Off only while this screen is open; OnDisable switches it on again, so the two must stay
  // paired.
  CurrentCar().SetMeshColliderEnabled(false);
  dataList = Catalogue().GetDecalList(categoryData.get());
  ListCells<DecalCell>(*rootDecal, decalCell, dataList, *this, &DecalEditController::OnClickDecal,
                       [](IconCell& cell, const auto& decal) { cell.icon->sprite = decal->image; });
  // The tools start hidden, and OnCommandChanged shows them once a layer is selected.
  ShowTool(false);
  ListLayers();
  // OnDisable has to name the same object, event and method to undo this registration.
  EventHandler::RegisterEvent(DecalManager::Instance()->Object(), kCommandChangedEvent, *this,
                              &DecalEditController::OnCommandChanged);
}

void DecalEditController::Update() {
  const PaintController& painter = *PaintController::Instance();
  // The painter's texture is held weakly, so lock() gives null once it has been released. Fetching
  // it in each frame also picks up a replacement.
  imRT->sprite = painter.RT.lock();
  imDepth->sprite = painter.depthTexture;
}

void DecalEditController::OnDisable() {
  // The screen may be disabled while the scene is being torn down, so the managers and the car are
  // tested here rather than assumed.
  if (DecalManager* manager = DecalManager::Instance()) {
    EventHandler::UnregisterEvent(manager->Object(), kCommandChangedEvent, *this,
                                  &DecalEditController::OnCommandChanged);
  }
  const PaintingManager* painting = PaintingManager::Instance();
  if (painting && painting->currentCar) painting->currentCar->SetMeshColliderEnabled(true);
}

void DecalEditController::OnClickDecal(int index) { DecalManager::Instance()->AddDecal(dataList[index]); }

void DecalEditController::OnClickDecalCommand(int index) {
  DecalManager& manager = *DecalManager::Instance();
  // The cells are listed in the order of the commands, so the cell's index is also the layer's.
  if (!manager.commandManager.current()) manager.SelectCommandDecal(index);
}

void DecalEditController::OnColorChanged(Color) {
  // Sets only the current colour; the manager's CheckCameraDirty carries it into the selected
  // layer and repaints.
  DecalManager::Instance()->currentColor = colorPicker->CurrentColor();
}

void DecalEditController::OnCommandChanged() {
  const DecalManager& manager = *DecalManager::Instance();
  ListLayers();
  ShowTool(manager.commandManager.current() != nullptr);
  // Starts from the car's own blueprint and replaces only the decal rows, so the parts and paint
  // in it are kept.
  BlueprintRuntimeData blueprint = CurrentCar().BlueprintRuntimeData();
  blueprint.decalStoreData = manager.Serialize();
  Store(blueprint);
}

void DecalEditController::ListLayers() {
  ListCells<DecalCommandCell>(*rootDecalCommand, decalCommandCell, DecalManager::Instance()->commandManager.commands,
                              *this, &DecalEditController::OnClickDecalCommand, [](IconCell& cell, const auto& layer) {
                                // A layer whose decal is gone keeps the prefab's picture. It still
                                // gets a cell, as leaving it out would shift the indices of the
                                // layers after it.
                                if (layer->decal) cell.icon->sprite = layer->decal->image;
                                cell.icon->color = layer->color;
                              });
}

void DecalEditController::ShowTool(bool shown) {
  toolPanel->SetActive(shown);
  barPanel->SetActive(shown);
}

}  // namespace carbox
