#pragma once

#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"

namespace carbox {

/// Makes the button on its object a switch whose image has one look for off and one for on.
class ToggleButton : public Component {
 public:
  struct State {
    ui::Sprite icon;  ///< none leaves the image's own
    Color color;
  };

  bool isOn = false;    ///< as authored; later use SetIsOn
  Event<bool> onClick;  ///< with the new state, also when code changes it
  State normalState, highlightState;

  bool IsOn() const { return isOn; }
  void SetIsOn(bool value);
  void OnClick() { SetIsOn(!isOn); }
  void UpdateUI() { UpdateState(isOn ? highlightState : normalState); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ValueChanged();
  void UpdateState(const State& state);

  Ref<ui::Button> button;
};

/// A button whose image shows one of two sprites.
class HighlightButton : public ui::Button {
 public:
  ui::Sprite highlightSprite, normalSprite;
  bool hightlight = false;  ///< as authored; later use SetHightlight

  bool isHightlight() const { return hightlight; }
  void SetHightlight(bool value);

  void Awake() override { ShowSprite(); }

 private:
  void ShowSprite();
};

}  // namespace carbox
