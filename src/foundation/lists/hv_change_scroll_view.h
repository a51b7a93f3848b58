#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/fwd.h"
#include "engine/ui/rect_transform.h"

namespace carbox {

/// Beside a scrolling grid: switches it between a strip of one row and a tall sheet, with its cells spread evenly.
class HVChangeScrollView : public ui::Element {
 public:
  float horizontalHeight = 200, verticalHeight = 600;
  bool isHorizontal = true;

  void ChangeButton();
  /// Animates the height, and rearranges the cells while the view is tall.
  void ChangeAction();
  /// Arranges the cells for `isHorizontal` at once.
  void ReflashGrid();
  void ReflashGridSpacing();

  void Awake() override { ReflashGrid(); }
  void Update() override { ReflashGridSpacing(); }

 private:
  Ref<ui::GridLayout> grid;
  Tween sizeTweener;
};

}  // namespace carbox
