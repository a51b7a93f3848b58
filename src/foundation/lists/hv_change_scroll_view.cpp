/*
 * Switches a grid's scroll view between scrolling sideways and scrolling down. ChangeButton flips
 * the flag, ChangeAction tweens the height, and ReflashGrid sets the scroll axes, constraint and
 * anchors. Each Update then spaces the cells of the grid that ReflashGrid found.
 */
#include "foundation/lists/hv_change_scroll_view.h"

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tweens.h"

namespace carbox {

void HVChangeScrollView::ChangeButton() {
  isHorizontal = !isHorizontal;
  ChangeAction();
}

void HVChangeScrollView::ChangeAction() {
  constexpr float kSeconds = 0.3f;
  // Without this, a second press within 0.3 s would leave two tweens writing the same size.
  sizeTweener.Pause();
  const Vec2 size(Transform().SizeDelta().x, isHorizontal ? horizontalHeight : verticalHeight);
  sizeTweener = tween::Resize(Transform(), size, kSeconds).SetEase(Ease::InSine).Unscaled();
  if (!isHorizontal) return ReflashGrid();
  sizeTweener.OnComplete([self = Ref(this)] {
    if (self) self->ReflashGrid();
  });
}

void HVChangeScrollView::ReflashGrid() {
  grid = Object().GetInChildren<ui::GridLayout>(Inactive::Include);
  auto* scrollRect = Object().Get<ui::ScrollView>();
  if (!grid || !scrollRect) return;
  scrollRect->horizontal = isHorizontal;
  scrollRect->vertical = !isHorizontal;
  scrollRect->StopMovement();

  using Constraint = ui::GridLayout::Constraint;
  grid->SetConstraint(isHorizontal ? Constraint::FixedRows : Constraint::Flexible);
  ui::RectTransform& gridRect = grid->Transform();
  // The strip hangs on the left edge at full height, the sheet on the top edge at full width; the
  // free axis fits its content.
  gridRect.SetAnchors({0, isHorizontal ? 0 : 1}, {isHorizontal ? 0 : 1, 1});
  gridRect.EditSizing().fit = {isHorizontal, !isHorizontal};
  gridRect.SetSizeDelta({});
  gridRect.SetAnchoredPosition({});
}

void HVChangeScrollView::ReflashGridSpacing() {
  if (!grid || grid->CellSize().x <= 0) return;
  const float width = Transform().Width(), cell = grid->CellSize().x;
  const float columns = std::trunc(width / cell);
  // The leftover width is shared by the gaps between the columns and at both edges: width 700 with
  // cells of 200 gives 3 columns and 4 gaps of 25.
  const float gap = (width - columns * cell) / (columns + 1);
  ui::Insets padding = grid->Padding();
  padding.left = padding.right = std::trunc(gap);
  grid->SetPadding(padding);
  grid->SetSpacing(Vec2(gap));
}

}  // namespace carbox
