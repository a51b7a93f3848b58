#pragma once

#include "foundation/panels/menu_base_view.h"

namespace carbox {

/// The menu's settings page.
class SettingPanel : public MenuBaseView {
 public:
  void Show(Action finishAction = {}) override;
  void BackButton();
};

}  // namespace carbox
