/*
 * Runs the painting screen as a set of pages. Picking a part on the car, touching a tab and going
 * back all end in PaintingSystemPanel::SetPage, which records the page, lets the down and left
 * panes rebuild themselves for it, and then sets the camera, the part board and the part
 * animations. The panes ask the screen for the page and the part instead of being handed them, so
 * both must be set before the panes are called. Saving, replacing and deleting a scheme are asked
 * through the pop-up, whose answer changes the schemes and rebuilds the item list.
 */
#include "painting/screen/painting_system_panel.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "foundation/lists/hv_change_scroll_view.h"
#include "foundation/wallet/price_data.h"
#include "modes/menus/main_panel.h"
#include "painting/cards/painting_card_pop_up.h"
#include "painting/common/list_cells.h"
#include "painting/common/on_show.h"
#include "painting/decals/decal_manager.h"
#include "painting/schemes/car_painting_data.h"
#include "painting/schemes/painting_manager.h"
#include "painting/screen/painting_cart.h"
#include "painting/screen/painting_panes.h"
#include "painting/tools/decal_tool_view.h"
#include "services/analytics/kv_analyst.h"
#include "vehicle/assembly/base_car.h"
#include "vehicle/catalogue/car_config.h"
#include "vehicle/catalogue/car_data.h"
#include "vehicle/catalogue/database.h"
#include "vehicle/parts/part_animation.h"
#include "vehicle/showroom/focus_parts.h"
#include "vehicle/showroom/focus_rotate_camera_controller.h"

namespace carbox {
namespace {

constexpr float kSlideSeconds = 0.3f;
/// How far the camera drops below the car, in metres, so that the car shows above the item list.
constexpr float kCarAboveList = -0.75f;

bool IsDecalPage(PaintPageType page) { return page == PaintPageType::Decal || page == PaintPageType::Sticker; }

}  // namespace

// ---- The screen

void PaintingSystemPanel::Start() {
  // A page chosen before Start ran is kept; only the initial MainShow is replaced.
  if (pageType == PaintPageType::MainShow) SetPage(PaintPageType::ExteriorSelect);
}

void PaintingSystemPanel::OnEnable() {
  // The event belongs to the part buttons' class and not to this screen, so it must be released in
  // OnDisable.
  FocusPartUIUnit::FocusPartSelect().Subscribe(*this, &PaintingSystemPanel::SelectPart);
}

void PaintingSystemPanel::OnDisable() {
  FocusPartUIUnit::FocusPartSelect().Unsubscribe(*this);
  // Hands back the camera values that SetPage overrode, which would otherwise stay in force
  // outside the screen.
  FrameCamera(false);
  if (auto* board = FocusPartBoard::Instance()) board->SetShow(false);
}

void PaintingSystemPanel::Show() {
  Object().SetActive(true);
  // Opens on the schemes every time, whatever page was up when the screen was last closed.
  SetPage(PaintPageType::ExteriorSelect);
  KVAnalyst::EventAddTime("EnterPaintingPageUnit");
}

bool PaintingSystemPanel::DecalToolOpen() const {
  return decalPane && decalPane->toolPanel && decalPane->toolPanel->Object().ActiveSelf();
}

void PaintingSystemPanel::SetPage(PaintPageType page) {
  // Looks at the page being left, so it must run before pageType is overwritten. An unfinished
  // layer is applied on the way out, and also when switching between the decal and sticker tabs.
  if (IsDecalPage(pageType) && DecalToolOpen()) {
    if (auto* decals = DecalManager::Instance()) decals->Apply();
  }
  // Set before the calls below: the panes read it back through PageType, and FrameCamera chooses
  // its framing by it.
  pageType = page;
  if (downPane) downPane->SetPage();
  if (leftPane) leftPane->SetPage();
  FrameCamera(true);

  auto* board = FocusPartBoard::Instance();
  // Off for every page; only ExteriorSelect turns it on again.
  if (board) board->SetShow(false);
  auto* focus = FocusRotateCameraController::Instance();
  // Pages without a case of their own, such as Wrap and Tire, and the two decal pages leave the
  // animation flags as the previous page set them. Coming from ExteriorSelect, CanAnimation
  // therefore stays false there.
  switch (page) {
    case PaintPageType::MainShow:
    case PaintPageType::ItemEntity:
      PartAnimationManager::CanAnimation = true;
      PartAnimationManager::NeedClose = false;
      break;
    case PaintPageType::ExteriorSelect:
      if (board) board->SetShow(true);
      if (focus) focus->CancalFocus();
      PartAnimationManager::CanAnimation = false;
      PartAnimationManager::NeedClose = true;
      break;
    case PaintPageType::Decal:
    case PaintPageType::Sticker:
      if (focus) focus->CancalFocus();
      break;
    default: break;
  }
}

// Opening frames the car for the current page, closing restores the values from before painting.
// It is called on every page change, so opening twice in a row is normal.
void PaintingSystemPanel::FrameCamera(bool open) {
  auto* focus = FocusRotateCameraController::Instance();
  FocusRotateCamera* orbit = focus ? focus->rotateCamera.Get() : nullptr;
  if (!orbit) return;
  if (!open) {
    // The exchange empties the saved value, so a second close changes nothing and the next opening
    // saves afresh.
    if (orbitBeforePainting) orbit->focusValue = *std::exchange(orbitBeforePainting, std::nullopt);
    return;
  }
  // Saved on the first call only; later ones would save a framing made here instead of the
  // original.
  if (!orbitBeforePainting) orbitBeforePainting = orbit->focusValue;
  // Each framing starts from the saved values, not from the last framing. After a decal page has
  // set normalSpeed to zero, the Tire page thus gets the original speed back and overrides only
  // camLeft and camHeight.
  FocusRotateValue framed = *orbitBeforePainting;
  if (IsDecalPage(pageType)) {
    // The decal under the tool must stay where it is put while the player works on it.
    framed.normalSpeed = framed.camHeight = framed.camLeft = 0;
  } else {
    // The car in the middle, above the item list.
    framed.camLeft = 0;
    framed.camHeight = kCarAboveList;
  }
  orbit->focusValue = framed;
}

void PaintingSystemPanel::SelectPart(FocusPartType focusPartType) {
  // Needed before SetPage: several parts share a page, the tab's name is made from the part, and
  // the wheel pane takes its axle from it. Parts without a page of their own are still recorded
  // here, but the page stays.
  partType = focusPartType;
  switch (focusPartType) {
    case FocusPartType::Body: return SetPage(PaintPageType::Wrap);
    case FocusPartType::Roof: return SetPage(PaintPageType::Rack);
    case FocusPartType::Trunk:
    case FocusPartType::Hood:
    case FocusPartType::BumperFront:
    case FocusPartType::BumperBack:
    case FocusPartType::BumperSide:
    case FocusPartType::Door: return SetPage(PaintPageType::ItemEntity);
    case FocusPartType::WheelFront:
    case FocusPartType::WheelBack: return SetPage(PaintPageType::Tire);
    case FocusPartType::BodyColor: return SetPage(PaintPageType::BodyColor);
    default: return;
  }
}

// Goes back one level at a time. A part page returns to the schemes by way of the cart, and the
// scheme page closes the screen, asking first when there are unsaved changes.
void PaintingSystemPanel::BackButton() {
  if (pageType == PaintPageType::MainShow) return Close();
  if (pageType != PaintPageType::ExteriorSelect) {
    if (!cartPopUp) return SetPage(PaintPageType::ExteriorSelect);
    // The page changes only when the cart runs this callback, so until then the player stays where
    // he is.
    return cartPopUp->CheckCart([this] { SetPage(PaintPageType::ExteriorSelect); });
  }
  // Without a pop-up there is nobody to ask, and the screen closes without saving.
  if (!haveChange || !popUp) return Close();
  // Both answers close the screen; only OK saves first, under the name typed.
  popUp->Show(
      "您的方案尚未保存，是否保存为新方案",
      [this](const std::string& name) {
        if (auto* schemes = SchemesOnShow()) schemes->SaveCurrentAsNew(name);
        if (downPane) downPane->itemListPane->CreateList();
        Close();
      },
      [this] { Close(); }, true, "");
}

void PaintingSystemPanel::Close() {
  auto* menu = MenuCanvas::Instance();
  // Without the menu to return to, nothing happens: the screen stays open and haveChange is kept.
  if (!menu) return;
  haveChange = false;
  Object().SetActive(false);
  if (menu->mainPanel) menu->mainPanel->Show();
  // Undoes the ban on part animations that the ExteriorSelect page puts in place.
  PartAnimationManager::CanAnimation = true;
  PartAnimationManager::NeedClose = false;
}

// Gathers at most two ids, one for the finishes and one for the item list, without duplicates. A
// finish priced in "Key" beside a list priced in some other currency yields only the latter.
std::vector<std::string> PaintingSystemPanel::PriceIdsOnShow() const {
  std::vector<std::string> ids;
  const auto add = [&ids](const PriceDataBase* price) {
    if (price && std::ranges::find(ids, price->id) == ids.end()) ids.push_back(price->id);
  };
  if (leftPane && leftPane->changeMaterialPane && leftPane->changeMaterialPane->Object().ActiveSelf() &&
      !leftPane->changeMaterialPane->unitList.empty()) {
    // The first finish speaks for all of them; `add` passes over a null price.
    add(leftPane->changeMaterialPane->unitList.front()->PriceData());
  }
  // A list that has slid out of view does not count, hence the isShow test.
  if (downPane && downPane->itemListPane && downPane->isShow) {
    for (const auto& cell : downPane->itemListPane->unitList) {
      // Cells without a price are skipped, and the first priced one settles the list's currency.
      if (cell && cell->PriceData()) {
        add(cell->PriceData());
        break;
      }
    }
  }
  // The wallet's own currencies are on the bar already.
  std::erase_if(ids, [](const std::string& id) { return id == "Money" || id == "Key"; });
  return ids;
}

// ---- The down pane

void PaintingDownPane::SetPage() {
  const PaintPageType page = PaintingSystemPanel::PageType();
  pageType = page;
  // Everything that belongs to some pages only goes off first, so that each case below has to name
  // just what its page shows.
  for (GameObject* hidden : {addButton.Get(), saveDeletePane.Get(), saveAllColorButton.Get()})
    if (hidden) hidden->SetActive(false);
  for (Component* hidden : std::initializer_list<Component*>{colorPane.Get(), wheelHubPane.Get(), unlockButton.Get(),
                                                             selectCategoryPane.Get()})
    if (hidden) hidden->Object().SetActive(false);
  if (typeTipPane) typeTipPane->SetPage();
  // Comes before the cases, because on the ItemEntity page the colour pane reads its colour by way
  // of the list's current cell.
  if (itemListPane) itemListPane->CreateList();
  auto* manager = PaintingManager::Instance();
  BaseCar* car = manager ? manager->currentCar.Get() : nullptr;
  // Restores what the Wrap, Decal and Sticker pages switch off, whichever page follows them.
  if (car) car->SetMeshColliderEnabled(true);

  switch (page) {
    case PaintPageType::MainShow: SetShow(false); break;
    case PaintPageType::ExteriorSelect:
      SetShow(true);
      addButton->SetActive(true);
      saveDeletePane->SetActive(true);
      break;
    case PaintPageType::ItemEntity:
      SetShow(true);
      colorPane->Show();
      saveAllColorButton->SetActive(true);
      break;
    case PaintPageType::BodyColor:
      SetShow(false);
      colorPane->Show();
      break;
    case PaintPageType::Wrap:
    case PaintPageType::Decal:
    case PaintPageType::Sticker:
      SetShow(true);
      selectCategoryPane->Show();
      if (car) car->SetMeshColliderEnabled(false);
      break;
    // Neither this page nor those under default call SetShow, so the sheet stays in or out as the
    // last page left it.
    case PaintPageType::WheelHub: wheelHubPane->Show(); break;
    default: break;
  }
}

void PaintingDownPane::SetShow(bool show) {
  isShow = show;
  DoAnimation();
}

void PaintingDownPane::DoAnimation() {
  // A slide still running would pull the sheet towards its old target.
  positionTween.Kill();
  ui::RectTransform& rect = (sheet ? *sheet : Object()).Get<ui::Element>()->Transform();
  // Only the height moves. At y = 0 the sheet is in view; one 400 high hides at y = -400, just its
  // own height lower.
  const Vec2 target(rect.AnchoredPosition().x, isShow ? 0 : -rect.Height());
  // Unscaled, so that the slide also runs while game time is slowed or stopped.
  positionTween = tween::Slide(rect, target, kSlideSeconds).SetEase(isShow ? Ease::InSine : Ease::OutSine).Unscaled();
}

// Jumps to the place where DoAnimation would slide. The running slide is killed first, or it would
// move the sheet away again.
void PaintingDownPane::MoveSoon() {
  positionTween.Kill();
  ui::RectTransform& rect = (sheet ? *sheet : Object()).Get<ui::Element>()->Transform();
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, isShow ? 0 : -rect.Height()});
}

void PaintingDownPane::ChangeSizeButton() {
  isHorizontal = !isHorizontal;
  // The tall list takes the room of the side panes, which wait unseen and as they were until it is short again.
  const auto giveWay = [away = !isHorizontal](Component* pane) {
    if (!pane) return;
    auto* group = pane->Object().Get<ui::CanvasGroup>();
    // The group is added on first use, so the prefabs need not carry one.
    if (!group) group = &pane->Object().Add<ui::CanvasGroup>();
    group->alpha = away ? 0 : 1;
    group->blocksRaycasts = !away;
  };
  giveWay(colorPane.Get());
  giveWay(wheelHubPane.Get());
  if (const auto* screen = PaintingSystemPanel::Instance()) giveWay(screen->leftPane.Get());
  if (!hvChangeScrollView) return;
  hvChangeScrollView->horizontalHeight = horizontalHeight;
  hvChangeScrollView->verticalHeight = verticalHeight;
  hvChangeScrollView->isHorizontal = isHorizontal;
  // Called last, once the new direction and both heights are in place.
  hvChangeScrollView->ChangeAction();
}

void PaintingDownPane::AddButton() {
  // Relies on the page that SetPage copied, and ignores the button everywhere but on the scheme
  // page.
  if (pageType != PaintPageType::ExteriorSelect) return;
  if (auto* schemes = SchemesOnShow()) schemes->CreateNullData();
  itemListPane->CreateList();
}

void PaintingDownPane::SaveAllColorButton() {
  if (colorPane) colorPane->SaveToAllBody();
}

// ---- The left pane

void PaintingLeftPane::Start() {
  changeMaterialPane->Object().SetActive(false);
  decalEditPane->Object().SetActive(false);
  // The screen may have set its page before this pane started, so the page is read again here.
  SetPage();
}

void PaintingLeftPane::SetPage() {
  pageType = PaintingSystemPanel::PageType();
  // Both panes go off first, so a page without a case, such as Tire, ends up with neither.
  changeMaterialPane->Object().SetActive(false);
  decalEditPane->Object().SetActive(false);
  switch (pageType) {
    case PaintPageType::ItemEntity:
    case PaintPageType::BodyColor:
    case PaintPageType::Wrap: changeMaterialPane->Show(); break;
    case PaintPageType::Decal:
    case PaintPageType::Sticker: decalEditPane->Show(); break;
    default: break;
  }
}

// ---- The top pane

void PaintingTopPane::ReflashButton() {
  const auto* screen = PaintingSystemPanel::Instance();
  if (!screen) return;
  const auto show = [](const Ref<GameObject>& button, bool shown) {
    // A button already in the wanted state is left alone, which keeps repeated refreshes free of
    // needless activations.
    if (button && button->ActiveSelf() != shown) button->SetActive(shown);
  };
  if (screen->pageType == PaintPageType::ExteriorSelect) {
    const auto* list = screen->downPane ? screen->downPane->itemListPane.Get() : nullptr;
    // Null when nothing is picked or the cell is not a scheme, and then neither button is offered.
    const auto* scheme = list ? dynamic_cast<const PaintingItemUnitShow*>(list->currentItem.Get()) : nullptr;
    // Default schemes can be neither overwritten nor deleted.
    const bool custom = scheme && scheme->data && !scheme->data->isDefault;
    // The card box puts every card count in the title row, where these two sit.
    const auto* cardBox = PaintingCardPopUp::Instance();
    const bool shown = custom && !(cardBox && cardBox->Object().ActiveSelf());
    show(saveButton, shown);
    show(deleteButton, shown);
    for (const auto& button : {flipButton, mirrorButton, duplicateButton}) show(button, false);
    return;
  }
  const bool editing = screen->DecalToolOpen();
  show(saveButton, false);
  show(deleteButton, false);
  for (const auto& button : {flipButton, mirrorButton, duplicateButton}) show(button, editing);
  if (!editing) return;
  const auto* decals = DecalManager::Instance();
  // The flag serves as the index, false for 0 and true for 1, so both sprite lists need two
  // entries.
  if (flipImage && decals) flipImage->sprite = flipSprites[decals->currentFlip];
  if (mirrorImage && decals) mirrorImage->sprite = mirrorSprites[decals->currentMirror];
}

// Has two meanings: on the scheme page it asks for a name and overwrites the picked scheme, on
// other pages it applies the layer under the decal tool, if that is open.
void PaintingTopPane::SaveButton() {
  auto* screen = PaintingSystemPanel::Instance();
  if (!screen) return;
  if (screen->pageType != PaintPageType::ExteriorSelect) {
    if (screen->DecalToolOpen())
      if (auto* decals = DecalManager::Instance()) decals->Apply();
    return;
  }
  auto* list = screen->downPane->itemListPane.Get();
  auto* scheme = list ? dynamic_cast<PaintingItemUnitShow*>(list->currentItem.Get()) : nullptr;
  if (!scheme || !scheme->data || !screen->popUp) return;
  // Copied out because the cell may be gone by the time the player answers; the callback must not
  // hold the cell.
  const int index = scheme->index;
  // No cancel action is given, so declining just closes the question. The field starts with the
  // scheme's present name.
  screen->popUp->Show(
      "是否覆盖改方案",
      [list, index](const std::string& name) {
        if (auto* schemes = SchemesOnShow()) schemes->ReplaceData(index, name);
        list->CreateList();
      },
      true, scheme->data->showName);
}

void PaintingTopPane::DeleteButton() {
  auto* screen = PaintingSystemPanel::Instance();
  if (!screen) return;
  auto* list = screen->downPane->itemListPane.Get();
  if (screen->pageType != PaintPageType::ExteriorSelect) {
    auto* decals = DecalManager::Instance();
    // A layer counts only while the tool is open; otherwise the button takes the list's current
    // item out of the cart.
    const DecalCommand* layer = decals && screen->DecalToolOpen() ? decals->commandManager.current() : nullptr;
    if (!layer) {
      if (list && list->currentItem && screen->cartPopUp)
        screen->cartPopUp->RemoveCartData(list->currentItem->cartData());
      return;
    }
    // What leaves the cart is the removed layer's decal, not the list's last pick: the player may have picked another
    // layer since.
    const std::shared_ptr<DecalData> removed = layer->decal;
    // `removed` already shares ownership of the decal, because `layer` must not be used once its
    // command is gone.
    decals->RemoveCommandDecal(decals->commandManager.currentIdx);
    if (removed && screen->cartPopUp) screen->cartPopUp->RemoveUnshownDecal(*removed);
    return;
  }
  auto* scheme = list ? dynamic_cast<PaintingItemUnitShow*>(list->currentItem.Get()) : nullptr;
  if (!scheme || !screen->popUp) return;
  const int index = scheme->index;
  screen->popUp->Show("是否删除该方案", [list, index](const std::string&) {
    if (auto* schemes = SchemesOnShow()) schemes->DeleteData(index);
    list->CreateList();
  });
}

void PaintingTopPane::FlipButton() {
  // Only the manager's flag turns here; the button's picture follows at the next ReflashButton.
  if (auto* decals = DecalManager::Instance()) decals->currentFlip = !decals->currentFlip;
}

void PaintingTopPane::MirrorButton() {
  if (auto* decals = DecalManager::Instance()) decals->currentMirror = !decals->currentMirror;
}

void PaintingTopPane::DuplicateButton() {
  if (auto* decals = DecalManager::Instance()) decals->CloneCommand();
}

// ---- Tabs

void PaintingSelectTypeTipPane::SetPage() {
  using Tip = PaintingTipType;
  // Pages of one group list the same tabs in the same order and differ only in the marked one, so
  // the tabs keep their places when the player switches. MainShow passes Null, which marks neither
  // of its two.
  switch (const PaintPageType page = PaintingSystemPanel::PageType()) {
    case PaintPageType::MainShow: return SetTip({Tip::ExteriorShow, Tip::InteriorShow}, Tip::Null);
    case PaintPageType::ExteriorSelect: return SetTip({Tip::ExteriorShow}, Tip::ExteriorShow);
    case PaintPageType::ItemEntity: return SetTip({Tip::ItemEntity}, Tip::ItemEntity);
    case PaintPageType::BodyColor: return SetTip({Tip::BodyColor}, Tip::BodyColor);
    case PaintPageType::Wrap:
    case PaintPageType::Decal:
    case PaintPageType::Sticker: {
      const Tip selected = page == PaintPageType::Wrap    ? Tip::Wrap
                           : page == PaintPageType::Decal ? Tip::Decal
                                                          : Tip::Sticker;
      return SetTip({Tip::Wrap, Tip::Decal, Tip::Sticker}, selected);
    }
    case PaintPageType::Tire:
    case PaintPageType::WheelHub:
    case PaintPageType::Caliper: {
      const Tip selected = page == PaintPageType::Tire       ? Tip::Tire
                           : page == PaintPageType::WheelHub ? Tip::WheelHub
                                                             : Tip::Caliper;
      return SetTip({Tip::Tire, Tip::WheelHub, Tip::Caliper}, selected);
    }
    case PaintPageType::Rack:
    case PaintPageType::RoofLight:
      return SetTip({Tip::Rack, Tip::RoofLight}, page == PaintPageType::Rack ? Tip::Rack : Tip::RoofLight);
  }
}

// Fills a fixed row of tabs from the left. With three tabs and one type, the first is set up and
// the other two are hidden; types beyond the number of tabs are dropped.
void PaintingSelectTypeTipPane::SetTip(const std::vector<PaintingTipType>& typeList, PaintingTipType selectType) {
  for (size_t i = 0; i < tipList.size(); ++i) {
    const bool used = i < typeList.size();
    tipList[i]->Object().SetActive(used);
    if (used) tipList[i]->Init(typeList[i]);
  }
  // Must come after the Init calls, because the mark is found by comparing the types they have
  // just set.
  SetSelect(selectType);
}

void PaintingSelectTypeTipPane::SetSelect(PaintingTipType tipType) {
  for (const auto& tip : tipList) tip->SetSelect(tip->tipType == tipType);
}

// The part matters for ItemEntity only. That tab reads as the rear wing for Trunk and as the way
// the doors open for Door, and takes the configured part name for the rest. Types without a name
// give an empty label.
std::string PaintingTipSelectUnit::TipName(PaintingTipType type, FocusPartType partType) {
  switch (type) {
    case PaintingTipType::ExteriorShow: return "方案";
    case PaintingTipType::InteriorShow: return "内饰";
    case PaintingTipType::ItemEntity:
      if (partType == FocusPartType::Trunk) return "尾翼";
      if (partType == FocusPartType::Door) return "车门打开方式";
      return FocusPartConfig::FocusPartName(partType);
    case PaintingTipType::BodyColor: return "车身颜色";
    case PaintingTipType::Wrap: return "彩绘";
    case PaintingTipType::Decal: return "涂鸦";
    case PaintingTipType::Sticker: return "贴纸";
    case PaintingTipType::Tire: return "外胎";
    case PaintingTipType::WheelHub: return "轮毂";
    case PaintingTipType::Caliper: return "卡钳";
    case PaintingTipType::Rack: return "行李架";
    case PaintingTipType::RoofLight: return "顶灯";
    default: return "";
  }
}

void PaintingTipSelectUnit::Init(PaintingTipType type) {
  tipType = type;
  // The name is made once, here, so a change of part shows only after the next SetPage.
  const std::string name = TipName(type, PaintingSystemPanel::PartType());
  selectText->SetText(name);
  unSelectText->SetText(name);
}

void PaintingTipSelectUnit::SetSelect(bool select) {
  isSelect = select;
  selectObject->SetActive(select);
  unSelectObject->SetActive(!select);
}

void PaintingTipSelectUnit::TouchTip() {
  auto* screen = PaintingSystemPanel::Instance();
  if (!screen) return;
  // ItemEntity and BodyColor are the only tab on their pages, so touching them falls to default
  // and does nothing. Touching the tab already selected runs SetPage again and rebuilds the page.
  switch (tipType) {
    case PaintingTipType::ExteriorShow: return screen->SetPage(PaintPageType::ExteriorSelect);
    case PaintingTipType::Wrap: return screen->SetPage(PaintPageType::Wrap);
    case PaintingTipType::Decal: return screen->SetPage(PaintPageType::Decal);
    case PaintingTipType::Sticker: return screen->SetPage(PaintPageType::Sticker);
    case PaintingTipType::Tire: return screen->SetPage(PaintPageType::Tire);
    case PaintingTipType::WheelHub: return screen->SetPage(PaintPageType::WheelHub);
    case PaintingTipType::Caliper: return screen->SetPage(PaintPageType::Caliper);
    case PaintingTipType::Rack: return screen->SetPage(PaintPageType::Rack);
    case PaintingTipType::RoofLight: return screen->SetPage(PaintPageType::RoofLight);
    default: return;
  }
}

// ---- The category strip

void PaintingSelectCategoryPane::OnEnable() {}
void PaintingSelectCategoryPane::OnDisable() {}

void PaintingSelectCategoryPane::Show() {
  Object().SetActive(true);
  CreateList();
}

void PaintingSelectCategoryPane::CreateList() {
  DestroyCells(unitList);
  // The "all" cell is a standing one outside unitList; a null category is what makes it so.
  allUnit->Init(nullptr);
  const Database& catalogue = Catalogue();
  // Generic, so that the wrap, decal and sticker lists can each be passed whatever their element
  // type, as long as Init accepts it.
  const auto clone = [&](const auto& categories) {
    for (const auto& category : categories) {
      auto& cell = *AddCell(*layout, unitClone).Get<PaintingSelectCategoryUnit>();
      cell.Init(category);
      unitList.emplace_back(cell);
    }
  };
  switch (PaintingSystemPanel::PageType()) {
    case PaintPageType::Wrap: clone(catalogue.wrapCategories); break;
    case PaintPageType::Decal: clone(catalogue.decalCategorys); break;
    case PaintPageType::Sticker: clone(catalogue.stickerCategorys); break;
    default: break;
  }
  // The selection of "all" follows 0.01 s later. Dropping a pending one first keeps quick page
  // changes from queueing several.
  CancelInvoke("ReflashRectCenter");
  Invoke(
      0.01f, [this] { SelectItem(0); }, "ReflashRectCenter");
}

// Takes 0 for "all" and n for unitList[n - 1]: with three categories, 1 to 3 are theirs. Any other
// number, such as 4 or -1, leaves the id empty, so the whole list is shown with no cell marked.
void PaintingSelectCategoryPane::SelectItem(int selectID) {
  std::string id;
  if (selectID > 0 && selectID <= std::ssize(unitList) && unitList[selectID - 1]->data)
    id = unitList[selectID - 1]->data->ID();
  const auto mark = [](PaintingSelectCategoryUnit& cell, bool on) {
    // The mark is looked up by name, so a cell needs a descendant called "Selected" to show that
    // it is picked.
    if (auto* look = cell.Object().FindDescendant("Selected")) look->SetActive(on);
  };
  mark(*allUnit, selectID == 0);
  for (int i = 0; i < std::ssize(unitList); ++i) mark(*unitList[i], selectID == i + 1);
  if (const auto* screen = PaintingSystemPanel::Instance(); screen && screen->downPane)
    screen->downPane->itemListPane->SetListCategory(id);
  Log::Info("******CurrentIndex:{}", selectID);
}

void PaintingSelectCategoryUnit::Init(std::shared_ptr<const DescriptionScriptableData> category) {
  data = std::move(category);
  nameText->SetText(data ? data->descriptionName : "全部");
}

void PaintingSelectCategoryUnit::TouchButton() {
  const auto* screen = PaintingSystemPanel::Instance();
  auto* strip = screen && screen->downPane ? screen->downPane->selectCategoryPane.Get() : nullptr;
  if (!strip) return;
  // A cell does not know its own place, so it is looked up by address and turned into the
  // numbering of SelectItem, where 0 is "all" and the others are shifted by one.
  if (strip->allUnit.Get() == this) return strip->SelectItem(0);
  for (int i = 0; i < std::ssize(strip->unitList); ++i)
    if (strip->unitList[i].Get() == this) return strip->SelectItem(i + 1);
}

// ---- The question

void PaintingPopUp::Show(std::string_view title, TextAction okAction, Action cancleAction, bool showInputField,
                         std::string_view inputFieldText) {
  Object().SetActive(true);
  // A new question replaces both actions; those of one still unanswered are dropped without being
  // run.
  ok = std::move(okAction);
  cancel = std::move(cancleAction);
  titleText->SetText(title);
  titleText->Object().SetActive(!title.empty());
  inputField->Object().SetActive(showInputField);
  // Set even when the field is hidden, since OKButton reads the text from it either way.
  inputField->SetText(inputFieldText);
}

// Trims blanks at both ends and keeps those inside, so "  My car " becomes "My car". A name of
// blanks only, or an empty one, becomes the word for unnamed, so a scheme never gets an empty name
// from here.
std::string SchemeNameOf(std::string_view typed) {
  // The full-width space is the one that Chinese input types.
  static constexpr std::string_view kBlanks[] = {" ", "\t", "\u3000", "\u00A0"};
  // Gives the length in bytes of the blank at that end, or 0 for none. In UTF-8 a plain space
  // takes 1 byte, the no-break space 2 and the full-width space 3, so trimming single characters
  // would cut one apart. Each round removes at least one byte and an empty text matches no blank,
  // so both loops end.
  const auto blankAt = [&typed](bool front) -> size_t {
    for (const std::string_view blank : kBlanks)
      if (front ? typed.starts_with(blank) : typed.ends_with(blank)) return blank.size();
    return 0;
  };
  while (const size_t bytes = blankAt(true)) typed.remove_prefix(bytes);
  while (const size_t bytes = blankAt(false)) typed.remove_suffix(bytes);
  return typed.empty() ? "未命名" : std::string(typed);
}

void PaintingPopUp::OKButton() {
  // The cleaned name goes back into the field, to be read again below. With the field hidden its
  // text is passed on untouched.
  if (inputField->Object().ActiveSelf()) inputField->SetText(SchemeNameOf(inputField->GetText()));
  // Taken out of the member and run only after Close, so an action that asks the next question
  // through Show neither has it closed again nor loses its new actions.
  const TextAction action = std::exchange(ok, {});
  cancel = {};
  const std::string text = inputField->GetText();
  Close();
  if (action) action(text);
}

void PaintingPopUp::CancelButton() {
  // Same order as in OKButton, for the same reason. With no cancel action given, this only closes
  // the question.
  const Action action = std::exchange(cancel, {});
  ok = {};
  Close();
  if (action) action();
}

}  // namespace carbox
