#pragma once

#include "foundation/panels/menu_base_view.h"
#include "modes/levels/level_types.h"

namespace carbox {

/// The menu of the test modes.
class CarTestPanel : public MenuBaseView {
 public:
  using MenuBaseView::Show;
  // TODO: list the levels of that type.
  void Show(TestModeType /*testModeType*/, Action finishAction = {}) { Show(std::move(finishAction)); }
  // TODO: refresh the level cells and the settings.
  void ReflashUI() {}
};

}  // namespace carbox
