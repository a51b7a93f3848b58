#pragma once

#include "engine/ui/fwd.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace carbox {

enum class ScrollDir { Horizontal, Vertical };

/// Beside a scroll view: snaps the nearest or the tapped child to the middle, and says which it is.
class ScrollRectCenter : public ui::Element, public ui::DragHandler {
 public:
  ScrollDir Dir = ScrollDir::Horizontal;
  float MoveToCenterSpeed = 10;  ///< 1/s
  Event<int> SelectItemEvent;    ///< when a snap ends

  /// Call it after changing the children.
  void Init();
  /// An index out of range does nothing.
  void SelectItem(int index);
  /// -1 while dragging, and before any selection.
  int CurrentIndex() const { return _curCenterChildIndex; }
  void SetCurrentIndex(int index) { _curCenterChildIndex = index; }
  GameObject* CurCenterChildItem() const;

  /// The content's position, along the axis, that centres the child nearest to `currentPos`; 0 and -1 without children.
  float FindClosestChildPos(float currentPos, int& index) const;
  /// The same for one child; a negative index is the current one.
  float FindClosestChildPos(int index) const;

  void Awake() override { Init(); }
  void Update() override;
  void OnBeginDrag(const ui::PointerEvent&) override;
  void OnEndDrag(const ui::PointerEvent&) override;

 private:
  int Axis() const { return static_cast<int>(Dir); }
  bool CheckLayout(const ui::LayoutGroup* layout) const;
  void InitButton();

  bool _isCentering = false;
  Ref<ui::ScrollView> _scrollView;
  Ref<GameObject> _content;
  std::vector<float> _childrenPos;
  float _targetPos = 0;
  int _curCenterChildIndex = -1;
};

/// Beside a horizontal scroll view 1620 wide: pulls the content back to an end when a drag leaves it beyond one.
class ScrollViewRC : public Component, public ui::DragHandler {
 public:
  Ref<ui::RectTransform> conton;

  void SetCenterIndex(int /*index*/) {}
  void OnEndDrag(const ui::PointerEvent&) override;
};

}  // namespace carbox
