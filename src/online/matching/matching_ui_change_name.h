#pragma once

#include "engine/core/game_object.h"

namespace carbox {

namespace ui {
class Button;
class InputField;
}  // namespace ui

/// The nickname dialog, shown before the first visit online.
class MatchingUI_ChangeName : public Component {
 public:
  Ref<ui::Button> confirmBtn;
  Ref<ui::InputField> input;
  Ref<ui::Button> cancelBtn;
  Action cb;  ///< after a confirmed name

  /// Shows the dialog.
  void Init(Action confirmed);

  void Awake() override;

 private:
  void Confirm();
  void Cancel();
};

}  // namespace carbox
