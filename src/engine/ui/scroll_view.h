#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace carbox::ui {

/// Moves `content` inside its parent, the viewport, by dragging or by the wheel.
class ScrollView : public Element, public DragHandler, public ScrollHandler {
 public:
  enum class Movement { Elastic, Clamped, Unrestricted };

  Ref<RectTransform> content;
  bool horizontal = false, vertical = true;
  Movement movement = Movement::Elastic;
  bool inertia = true;

  /// How far it is scrolled: (0, 0) shows the left and the bottom, (1, 1) the right and the top.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void ScrollToStart() { SetNormalizedPosition({0, 1}); }
  void ScrollToEnd() { SetNormalizedPosition({1, 0}); }
  /// Scrolls as little as it takes to show a child of the content.
  void Reveal(GameObject& child);
  void StopMovement() { velocity = glide = {}; }
  /// The part of the content that is in view on each axis, up to 1.
  Vec2 VisibleShare() const;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging = false; }
  void OnScroll(const PointerEvent& event) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  RectTransform& Viewport() const { return RectOf(*content->Object().Parent()); }
  Vec2 Axes() const { return Vec2(horizontal, vertical); }
  /// The anchored positions at which the content leaves no gap in the viewport.
  Rect Range() const;
  Vec2 Clamped(Vec2 position) const;
  void Coast(float seconds);

  bool dragging = false;
  Vec2 dragOffset;  ///< from the pointer to the content
  Vec2 velocity;    ///< units a second
  Vec2 glide;       ///< what the wheel has asked for and is still to be moved
  Vec2 lastPosition;
};

/// A thin mark along the right or bottom edge that shows how far a view is scrolled, when there is more to see.
class ScrollIndicator : public Graphic {
 public:
  ScrollIndicator() { raycastTarget = false; }

  Ref<ScrollView> view;

  void Paint(Painter& painter) override;
};

}  // namespace carbox::ui
