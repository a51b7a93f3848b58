/*
 * Lets the entries of a layout be reordered by a long press and a drag. A unit whose touch lasts
 * long enough enters itself as the controller's `editorUnit`; while that is set, the other units
 * step aside and the controller scrolls the view. On release the controller sorts the units by
 * position and renumbers them. The layout group is enabled only while it places the entries, and
 * is otherwise off so that it does not pull them back from where the drag puts them.
 */
#include "foundation/lists/drag_layout_children_order.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace carbox {
namespace {

constexpr float kLongPressSeconds = 0.7f;
constexpr float kForcedTouchTime = 10;
constexpr float kDraggedAlpha = 0.8f;
constexpr float kAutoScrollSpeed = 200;  ///< canvas units a second

void Shift(ui::RectTransform& rect, Vec2 offset) { rect.SetAnchoredPosition(rect.AnchoredPosition() + offset); }

}  // namespace

void DragLayoutChildrenOrderController::Awake() {
  scrollRect = Object().GetInParent<ui::ScrollView>();
  if (!layoutGroup) layoutGroup = Object().Get<ui::LayoutGroup>();
}

bool DragLayoutChildrenOrderController::isVertical() const {
  return dynamic_cast<ui::VerticalLayout*>(layoutGroup.Get()) != nullptr;
}

float DragLayoutChildrenOrderController::layoutSpacing() const {
  // Layouts that are not linear count as having no spacing.
  return dynamic_cast<ui::LinearLayout*>(layoutGroup.Get()) ? layoutGroup->Spacing()[Axis()] : 0;
}

void DragLayoutChildrenOrderController::Reflash() {
  InitChildren();
  ReOrderChildren();
}

void DragLayoutChildrenOrderController::InitChildren() {
  unitList.clear();
  for (GameObject* child : Object().Children()) {
    if (!child->ActiveSelf()) continue;
    unitList.push_back(child->GetOrAdd<DragLayoutChildrenOrderUnit>());
    unitList.back()->Init(*this);
  }
  if (!layoutGroup) return;
  // New entries all stand on one spot until they are laid out, and would be sorted by that.
  layoutGroup->Transform().EditSizing().fit[Axis()] = true;
  layoutGroup->SetEnabled(true);
  ui::LayOutNow(layoutGroup->Object());
}

void DragLayoutChildrenOrderController::ReOrderChildren() {
  // ReOrder uses the layout group without checking it, so this test has to stay in front.
  if (Object().ActiveInHierarchy() && layoutGroup) StartRoutine(ReOrder());
}

Routine DragLayoutChildrenOrderController::ReOrder() {
  // Units destroyed since the last pass must go before the sort dereferences them.
  std::erase_if(unitList, [](const auto& unit) { return !unit; });
  // Entries at the same position keep their previous order.
  std::stable_sort(unitList.begin(), unitList.end(), [this](const auto& a, const auto& b) {
    return Along(Vec2(a->Object().LocalPosition())) < Along(Vec2(b->Object().LocalPosition()));
  });
  for (int i = 0; i < std::ssize(unitList); ++i) {
    unitList[i]->Object().SetSiblingIndex(i);
    unitList[i]->orderID = i;
  }
  // On until the end of the frame, which gives the group time to place the entries in their new
  // order.
  layoutGroup->SetEnabled(true);
  co_await EndOfFrame();
  layoutGroup->SetEnabled(false);
  ReOrderEvent();
}

// Scrolls while the dragged entry pokes out of the view, and keeps the entry under the finger.
void DragLayoutChildrenOrderController::Update() {
  if (!editorUnit || !scrollRect) return;
  ui::RectTransform& entry = editorUnit->Transform();
  const float middle = Along(entry.AnchoredPosition()), half = entry.Size()[Axis()] / 2;
  const float scrolled = -Along(Transform().AnchoredPosition()), view = scrollRect->Transform().Size()[Axis()];
  const float step = kAutoScrollSpeed * Time::Delta();

  float wanted = scrolled;
  if (middle - half < scrolled)
    wanted -= step;
  else if (middle + half > scrolled + view)
    wanted += step;
  // With a content of 500 and a view of 300 the scroll stays within 0 to 200. At 100, an entry
  // reaching to 440 passes the edge at 400, so a frame of 0.02 s scrolls on by 4. Content shorter
  // than the view does not scroll.
  const float change = Clamp(wanted, 0, std::max(Transform().Size()[Axis()] - view, 0.f)) - scrolled;
  Shift(Transform(), -Direction() * change);
  // The entry moves along with the content, so the opposite shift holds it in place on the screen.
  Shift(entry, Direction() * change);
}

void DragLayoutChildrenOrderUnit::Awake() {
  canvas = Object().GetOrAdd<ui::Canvas>();
  canvasGroup = Object().GetOrAdd<ui::CanvasGroup>();
  SetEditor(false);
}

// Being disabled in the middle of a drag ends it without a new order.
void DragLayoutChildrenOrderUnit::OnDisable() {
  isTouch = false;
  SetEditor(false);
}

void DragLayoutChildrenOrderUnit::SetEditor(bool _isEditor) {
  isEditor = _isEditor;
  canvas->overrideSorting = isEditor;
  canvas->sortOrder = 1;
  canvasGroup->alpha = isEditor ? kDraggedAlpha : 1;
  // A unit that stops editing clears `editorUnit` only if it is the one entered there, so an idle
  // unit being disabled does not end another's drag.
  if (controller && (isEditor || controller->editorUnit == this)) controller->editorUnit = isEditor ? this : nullptr;
}

void DragLayoutChildrenOrderUnit::ForceSetEditor() {
  // Far above the 0.7 s of a long press, so the next Update starts the editing at once.
  touchTime = kForcedTouchTime;
  isTouch = true;
}

void DragLayoutChildrenOrderUnit::Update() {
  if (!controller) return;
  TrackTouch();
  MakeRoom();
}

void DragLayoutChildrenOrderUnit::TrackTouch() {
  if (Input::Touch().released) {
    isTouch = false;
    if (isEditor) {
      controller->ReOrderChildren();
      SetEditor(false);
    }
  }
  touchTime = isTouch ? touchTime + Time::Delta() : 0;
  if (touchTime > kLongPressSeconds) SetEditor(true);
}

void DragLayoutChildrenOrderUnit::MakeRoom() {
  const DragLayoutChildrenOrderUnit* dragged = controller->editorUnit.Get();
  // Followed only while nothing is dragged, so during a drag it remains the home position from
  // which the shifts are measured.
  if (!dragged) lastPosition = Transform().AnchoredPosition();
  if (!dragged || dragged == this) return;

  const float slot = dragged->Transform().Size()[controller->Axis()] + controller->layoutSpacing();
  const float lead = controller->Along(dragged->Transform().AnchoredPosition() - Transform().AnchoredPosition());
  // Units move by one slot towards the gap once the dragged entry has passed them. With slots of
  // 110, a later unit at 220 moves to 110 when the dragged one reaches 225. The lead is taken from
  // the shifted position, so it goes back only once the dragged one is above 110 again, which
  // prevents flicker at the border.
  const float shift = orderID < dragged->orderID ? (lead < 0 ? slot : 0) : (lead > 0 ? -slot : 0);
  Transform().SetAnchoredPosition(lastPosition + controller->Direction() * shift);
}

ui::ScrollView* DragLayoutChildrenOrderUnit::ViewToScroll() const {
  // No view while editing, so that one drag does not both move the entry and scroll the list.
  return isEditor || !controller ? nullptr : controller->scrollRect.Get();
}

void DragLayoutChildrenOrderUnit::OnBeginDrag(const ui::PointerEvent& event) {
  if (ui::ScrollView* view = ViewToScroll()) view->OnBeginDrag(event);
}

void DragLayoutChildrenOrderUnit::OnDrag(const ui::PointerEvent& event) {
  if (isEditor && controller) {
    // Dividing by the canvas scale turns the pointer's movement into canvas units: at a scale of
    // 2, 10 becomes 5. Movement across the axis is dropped.
    Shift(Transform(), controller->Direction() * controller->Along(event.delta) / ui::Canvas::Scale());
    return;
  }
  isTouch = false;  // a press that scrolls never becomes a long one, even if it then rests
  if (ui::ScrollView* view = ViewToScroll()) view->OnDrag(event);
}

void DragLayoutChildrenOrderUnit::OnEndDrag(const ui::PointerEvent& event) {
  if (ui::ScrollView* view = ViewToScroll()) view->OnEndDrag(event);
}

DragLayoutChildrenOrderUnit* DragLayoutChildrenOrderUnitForcePoint::orderUnit() const {
  return Object().GetInParent<DragLayoutChildrenOrderUnit>();
}

// Pressing this handle skips the long press. The drag events that reach it are handed to the unit
// above, which moves or scrolls as if touched itself.
void DragLayoutChildrenOrderUnitForcePoint::OnPointerDown(const ui::PointerEvent&) {
  if (auto* unit = orderUnit()) unit->ForceSetEditor();
}

void DragLayoutChildrenOrderUnitForcePoint::OnBeginDrag(const ui::PointerEvent& event) {
  if (auto* unit = orderUnit()) unit->OnBeginDrag(event);
}

void DragLayoutChildrenOrderUnitForcePoint::OnDrag(const ui::PointerEvent& event) {
  if (auto* unit = orderUnit()) unit->OnDrag(event);
}

void DragLayoutChildrenOrderUnitForcePoint::OnEndDrag(const ui::PointerEvent& event) {
  if (auto* unit = orderUnit()) unit->OnEndDrag(event);
}

}  // namespace carbox
