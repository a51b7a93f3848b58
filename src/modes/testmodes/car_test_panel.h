#pragma once

#include "foundation/panels/menu_base_view.h"

namespace carbox {

/// The menu of the test modes.
class CarTestPanel : public MenuBaseView {
 public:
  // TODO: refresh the level cells and the settings.
  void ReflashUI() {}
};

}  // namespace carbox
