#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer.h"

namespace carbox {

/// Raises `onSelect`, with 0, in every frame in which the pointer is on its object.
class KVTouchEvent : public Component, public ui::PressHandler {
 public:
  Event<int> onSelect;

  void OnPointerEnter(const ui::PointerEvent&) override { isSelect = true; }
  void OnPointerExit(const ui::PointerEvent&) override { isSelect = false; }
  void Update() override {
    if (isSelect) onSelect(0);
  }

 private:
  bool isSelect = false;
};

}  // namespace carbox
