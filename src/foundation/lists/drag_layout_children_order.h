#pragma once

#include "engine/ui/fwd.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace carbox {

class DragLayoutChildrenOrderUnit;

/// On the content of a scroll view: lets the player pick an entry up with a long press and drop it elsewhere. Entries
/// keep their pivot in the middle.
class DragLayoutChildrenOrderController : public ui::Element {
 public:
  /// Its own, when not set. It stays disabled between re-orders, so that entries can move freely.
  Ref<ui::LayoutGroup> layoutGroup;
  /// Raised at the end of the frame in which the children got their new sibling order.
  Event<> ReOrderEvent;

  /// Call it after changing the children; their sibling order is then the list's order.
  void Reflash();
  void InitChildren();
  /// Sorts the entries by where they now stand.
  void ReOrderChildren();

  bool isVertical() const;
  float layoutSpacing() const;

  void Awake() override;
  void Update() override;

 private:
  friend class DragLayoutChildrenOrderUnit;

  Routine ReOrder();
  int Axis() const { return isVertical() ? 1 : 0; }
  /// Grows along the list: downwards or to the right.
  float Along(Vec2 position) const { return isVertical() ? -position.y : position.x; }
  Vec2 Direction() const { return isVertical() ? Vec2(0, -1) : Vec2(1, 0); }

  std::vector<Ref<DragLayoutChildrenOrderUnit>> unitList;
  Ref<ui::ScrollView> scrollRect;
  Ref<DragLayoutChildrenOrderUnit> editorUnit;  ///< being dragged
};

/// One entry of such a list; the controller adds it where it is missing. Until it is picked up, drags scroll the list.
class DragLayoutChildrenOrderUnit : public ui::Element, public ui::PressHandler, public ui::DragHandler {
 public:
  int orderID = 0;  ///< its place after the last re-order

  void Init(DragLayoutChildrenOrderController& _controller) { controller = _controller; }
  void SetEditor(bool _isEditor);
  /// Picks it up on the next frame, without the long press.
  void ForceSetEditor();

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(const ui::PointerEvent&) override { isTouch = true; }
  void OnBeginDrag(const ui::PointerEvent& event) override;
  void OnDrag(const ui::PointerEvent& event) override;
  void OnEndDrag(const ui::PointerEvent& event) override;

 private:
  void TrackTouch();
  void MakeRoom();
  /// None while it is picked up.
  ui::ScrollView* ViewToScroll() const;

  Ref<DragLayoutChildrenOrderController> controller;
  bool isEditor = false, isTouch = false;
  float touchTime = 0;
  Ref<ui::Canvas> canvas;
  Ref<ui::CanvasGroup> canvasGroup;
  Vec2 lastPosition;  ///< while nothing is dragged
};

/// A handle inside an entry that picks it up at once.
class DragLayoutChildrenOrderUnitForcePoint : public Component, public ui::PressHandler, public ui::DragHandler {
 public:
  void OnPointerDown(const ui::PointerEvent& event) override;
  void OnBeginDrag(const ui::PointerEvent& event) override;
  void OnDrag(const ui::PointerEvent& event) override;
  void OnEndDrag(const ui::PointerEvent& event) override;

 private:
  DragLayoutChildrenOrderUnit* orderUnit() const;
};

}  // namespace carbox
