#pragma once

#include "engine/input/input.h"
#include "engine/input/input_map.h"
#include "engine/ui/button.h"

namespace carbox::ui {

/// An on-screen control that feeds a named action while it is held, and that a key can press too, but only while it is
/// in view. With no `action` it is simply a button with a key.
///
///     HudDisc("BoostButton", "boost").Feeds("Boost", Control::Boost)
class TouchButton : public Button {
 public:
  std::string action;
  float value = 1;  ///< what it feeds when fully pushed
  Control control = Control::None;
  InputMap::Smoothing smoothing;
  int playerId = 0;

  void Map(std::string toAction, Control fromControl, float fullValue = 1);
  /// 1 under the pointer, otherwise how far a key or the gamepad pushes it.
  float Push() const { return IsPressed() ? 1 : keyPush; }

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent&) override { Fire(); }

 private:
  void ReadKeys();
  /// Not faded out, and not under a dialog or another page.
  bool IsReachable() const;
  void Fire();
  void Feed();

  float keyPush = 0;
};

}  // namespace carbox::ui
