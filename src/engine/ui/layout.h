#pragma once

#include "engine/ui/rect_transform.h"

namespace carbox::ui {

/// Has the layout around `object` worked out again at the end of the frame. Widgets call this themselves.
void RequestLayout(GameObject& object);
/// Works it out at once, for code that reads sizes or positions straight after changing something.
void LayOutNow(GameObject& object);

/// Places the active children of its object, anchored to its top left corner. While disabled it leaves them as they
/// are.
class LayoutGroup : public Element {
 public:
  const Insets& Padding() const { return padding; }
  void SetPadding(Insets value) { Change(padding, value); }
  Vec2 Spacing() const { return spacing; }
  void SetSpacing(Vec2 value) { Change(spacing, value); }
  /// Where the children stand when they do not fill the group.
  Anchor Alignment() const { return alignment; }
  void SetAlignment(Anchor value) { Change(alignment, value); }

  void OnEnable() override { RequestLayout(Object()); }
  void OnChildrenChanged() override { RequestLayout(Object()); }

 protected:
  friend class LayoutSolver;
  using Children = std::vector<RectTransform*>;

  /// All widths are settled before any height is asked for.
  virtual float PreferredLength(const Children& children, int axis) const = 0;
  virtual void Arrange(const Children& children, int axis) = 0;

  /// The room inside the padding.
  float InnerLength(int axis) const { return Transform().Size()[axis] - padding.Total()[axis]; }
  /// From the left or top edge to the start of something of that length, aligned inside the padding.
  float AlignedStart(int axis, float length) const;

  template <class T>
  void Change(T& setting, const T& value) {
    if (std::exchange(setting, value) != value) RequestLayout(Object());
  }

 private:
  Insets padding;
  Vec2 spacing;
  Anchor alignment = Anchor::TopLeft;
};

/// A row or a column. Each child has its own size unless its Sizing says otherwise.
class LinearLayout : public LayoutGroup {
 public:
  /// 0 for a row, 1 for a column.
  int Axis() const { return mainAxis; }

 protected:
  explicit LinearLayout(int axis) : mainAxis(axis) {}
  float PreferredLength(const Children& children, int axis) const override;
  void Arrange(const Children& children, int axis) override;

 private:
  void ArrangeAcross(const Children& children, int axis);

  int mainAxis;
};

class HorizontalLayout : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(0) {}
};

class VerticalLayout : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(1) {}
};

/// Equal cells, filled row by row.
class GridLayout : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumns, FixedRows };

  Vec2 CellSize() const { return cellSize; }
  void SetCellSize(Vec2 value) { Change(cellSize, value); }
  /// A flexible grid has as many columns as fit.
  void SetConstraint(Constraint value, int count = 1) {
    Change(constraint, value);
    Change(constraintCount, std::max(count, 1));
  }

 protected:
  float PreferredLength(const Children& children, int axis) const override;
  void Arrange(const Children& children, int axis) override;

 private:
  int Columns(int cellCount) const;
  float Span(int cells, int axis) const;

  Vec2 cellSize{100};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 1;
};

}  // namespace carbox::ui
