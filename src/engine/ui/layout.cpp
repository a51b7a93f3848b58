/*
 * Works out rows, columns and grids one axis at a time. LayoutSolver asks for PreferredLength
 * where a group fits its content, and calls Arrange to hand each child its place. Widths come
 * first, so a height may depend on them, as the number of columns in a flexible grid does.
 */
#include "engine/ui/layout.h"

#include "engine/ui/layout_solver.h"

namespace carbox::ui {
namespace {

// The test for more than one also keeps an unsigned 0 - 1 from wrapping round.
float Gaps(size_t count, float spacing) { return count > 1 ? static_cast<float>(count - 1) * spacing : 0; }
int DivideUp(int value, int divisor) { return (value + divisor - 1) / divisor; }

}  // namespace

float LayoutGroup::AlignedStart(int axis, float length) const {
  // Slack is negative when the content is too long; centred content then overhangs both sides
  // equally. With 100 inside and a length of 60, centring adds 20 to the padding.
  const float slack = InnerLength(axis) - length;
  return axis == 0 ? padding.left + slack * Fraction(alignment).x : padding.top + slack * (1 - Fraction(alignment).y);
}

float LinearLayout::PreferredLength(const Children& children, int axis) const {
  float sum = Gaps(children.size(), Spacing()[axis]), longest = 0;
  for (const RectTransform* child : children) {
    const float length = LayoutSolver::Preferred(*child, axis);
    sum += length;
    longest = std::max(longest, length);
  }
  return axis == mainAxis ? sum : longest;
}

void LinearLayout::Arrange(const Children& children, int axis) {
  if (axis != mainAxis) return ArrangeAcross(children, axis);

  // What fits its content gives way when a row is too short: its text then wraps or shrinks.
  const auto yields = [axis](const Sizing& sizing) { return axis == 0 && sizing.fit[0] && sizing.grow == 0; };
  std::vector<float> lengths;
  float used = Gaps(children.size(), Spacing()[axis]), growth = 0, yielding = 0;
  for (const RectTransform* child : children) {
    const Sizing& sizing = child->GetSizing();
    // A growing child starts from nothing here, though PreferredLength counts its preferred size.
    lengths.push_back(sizing.grow > 0 ? 0 : LayoutSolver::Preferred(*child, axis));
    used += lengths.back();
    growth += sizing.grow;
    if (yields(sizing)) yielding += lengths.back();
  }

  const float spare = InnerLength(axis) - used;
  for (size_t i = 0; i < children.size(); ++i) {
    const Sizing& sizing = children[i]->GetSizing();
    float change = 0;
    // With 180 to spare, children that grow by 1 and 3 get 45 and 135.
    if (spare > 0 && growth > 0) change = spare * sizing.grow / growth;
    // The loss is in proportion to length: 30 too few over 150 that yield takes 20% off each. The
    // bound of -1 stops a length at zero.
    if (spare < 0 && yielding > 0 && yields(sizing)) change = lengths[i] * std::max(spare / yielding, -1.f);
    lengths[i] += change;
    used += change;
  }

  float start = AlignedStart(axis, used);
  for (size_t i = 0; i < children.size(); ++i) {
    LayoutSolver::Place(*children[i], axis, start, lengths[i]);
    start += lengths[i] + Spacing()[axis];
  }
}

void LinearLayout::ArrangeAcross(const Children& children, int axis) {
  // Padding may exceed the group's size, and a negative room would give negative lengths.
  const float room = std::max(InnerLength(axis), 0.f);
  for (RectTransform* child : children) {
    const Sizing& sizing = child->GetSizing();
    float length = sizing.stretch[axis] ? room : LayoutSolver::Preferred(*child, axis);
    if (sizing.fit[axis]) length = std::min(length, room);
    LayoutSolver::Place(*child, axis, AlignedStart(axis, length), length);
  }
}

float GridLayout::PreferredLength(const Children& children, int axis) const {
  const int count = static_cast<int>(children.size());
  // A flexible grid asks for all its cells in one row, because its columns follow from the very
  // width being asked for.
  if (axis == 0) return Span(constraint == Constraint::Flexible ? count : std::min(Columns(count), count), 0);
  return Span(DivideUp(count, Columns(count)), 1);
}

void GridLayout::Arrange(const Children& children, int axis) {
  const int count = static_cast<int>(children.size());
  const int columns = Columns(count);
  // A grid that fits its width is only as wide as its filled columns, so alignment must count the
  // same: 3 children in 5 fixed columns span 3 cells.
  const bool fitted = Transform().GetSizing().fit[0] && constraint != Constraint::Flexible;
  const int cells = axis == 1 ? DivideUp(count, columns) : fitted ? std::min(columns, count) : columns;
  const float start = AlignedStart(axis, Span(cells, axis));
  for (int i = 0; i < count; ++i) {
    const auto slot = static_cast<float>(axis == 0 ? i % columns : i / columns);
    LayoutSolver::Place(*children[i], axis, start + slot * (cellSize[axis] + Spacing()[axis]), cellSize[axis]);
  }
}

int GridLayout::Columns(int cellCount) const {
  if (constraint == Constraint::FixedColumns) return constraintCount;
  // 7 cells in 3 rows need 3 columns. At least 1 is returned even for no cells, since callers
  // divide by it.
  if (constraint == Constraint::FixedRows) return std::max(DivideUp(cellCount, constraintCount), 1);
  constexpr float kRounding = 0.01f;
  const float pitch = std::max(cellSize.x + Spacing().x, 1.f);
  // The last column needs no gap after it, hence the extra spacing: a width of 320 with cells of
  // 100 and gaps of 10 gives 330 / 110 = 3. The rounding term keeps a tiny error from making that
  // 2.
  return std::max(static_cast<int>((InnerLength(0) + Spacing().x + kRounding) / pitch), 1);
}

float GridLayout::Span(int cells, int axis) const {
  return static_cast<float>(cells) * cellSize[axis] + Gaps(cells, Spacing()[axis]);
}

}  // namespace carbox::ui
