#pragma once

#include <array>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/math/shapes.h"

namespace carbox::ui {

/// Nine points of a rectangle, to pin or align something to.
enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// (0, 0) at the bottom left, (1, 1) at the top right.
constexpr Vec2 Fraction(Anchor anchor) {
  return Vec2(static_cast<int>(anchor) % 3, static_cast<int>(anchor) / 3) * 0.5f;
}

/// Distances inwards from the four edges.
struct Insets {
  constexpr Insets(float all = 0) : Insets(all, all) {}
  constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
  constexpr Insets(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  Vec2 Total() const { return {left + right, top + bottom}; }
  bool operator==(const Insets&) const = default;

  float left, top, right, bottom;
};

/// How a rectangle wants to be sized; the index is the axis.
struct Sizing {
  std::array<bool, 2> fit{};      ///< as large as its text or its layout group's children, unless it is stretched
  std::array<bool, 2> stretch{};  ///< fills a row or column that runs along the other axis
  Vec2 minimum;                   ///< of a fitted size
  float grow = 0;                 ///< its share of the room that is left along a row or column
  bool floating = false;          ///< left alone by its parent's layout group
};

/// The rectangle of an object on a canvas, in canvas units with y up. The object's position is the pivot, so moving the
/// object and setting the anchored position are the same thing. The world space of a canvas is screen pixels.
class RectTransform : public Component {
 public:
  /// Fractions of the parent's rectangle. Where the two differ, the rectangle stretches with its parent.
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value);

  /// Of the pivot, from the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 value);
  /// The size beyond the span of the anchors: simply the size, when they are one point.
  Vec2 SizeDelta() const;
  void SetSizeDelta(Vec2 value);
  /// Fixes the size on one axis (0 is x), so that it no longer fits or stretches.
  void SetLength(int axis, float length);
  /// Places the lower left and upper right corners, from their anchors.
  void SetOffsets(Vec2 min, Vec2 max);
  /// Puts anchors and pivot on one point of the parent.
  void PinTo(Anchor anchor, Vec2 offset = {});
  void Fill(Insets margin = {});

  /// Fitted and laid-out sizes settle at the end of the frame, or in `LayOutNow`.
  Vec2 Size() const { return size; }
  float Width() const { return size.x; }
  float Height() const { return size.y; }
  /// Around the pivot.
  Rect LocalRect() const { return Rect::FromSize(-pivot * size, size); }
  /// The box around it, in screen pixels.
  Rect ScreenRect() const;
  Vec2 ScreenToLocal(Vec2 screenPoint) const;
  Vec2 LocalToScreen(Vec2 localPoint) const;
  /// Where a screen point lies: (0, 0) at the lower left corner, (1, 1) at the upper right.
  Vec2 ScreenToFraction(Vec2 screenPoint) const;

  const Sizing& GetSizing() const { return sizing; }
  /// For changing it: `rect.EditSizing().grow = 1`.
  Sizing& EditSizing();

  void OnEnable() override;
  void OnHierarchyChanged() override;

 private:
  friend class LayoutSolver;

  /// Brings position and size in line with the parent's rectangle, and the children's with this one.
  void Resolve();
  static void ResolveChildren(GameObject& parent);

  Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
  Vec2 sizeDelta{100};
  Sizing sizing;
  std::array<std::optional<float>, 2> laidOutSize;  ///< stands in for `sizeDelta`, which keeps the authored size

  Vec2 size{100};
  Vec2 anchorPoint;  ///< in the parent's space
  Vec2 anchored;     ///< as last set, free of the rounding in the object's position
  Rect rectSeenByChildren;
  bool layoutPending = false;
};

/// The rectangle of `object`, which is given one if it has none.
inline RectTransform& RectOf(GameObject& object) { return object.GetOrAdd<RectTransform>(); }

/// A component that works on its object's rectangle.
class Element : public Component {
 public:
  RectTransform& Transform() const {
    if (!transform) transform = RectOf(Object());
    return *transform;
  }

 private:
  mutable Ref<RectTransform> transform;
};

}  // namespace carbox::ui
