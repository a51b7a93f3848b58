#pragma once

#include "engine/animation/tween.h"
#include "engine/core/component.h"
#include "engine/ui/fwd.h"

namespace carbox {

/// Types its object's text out, holds it, blinks it and begins again. Times are real seconds.
class TweenTextShow : public Component {
 public:
  float perWordTime = 1;    ///< for each character
  float showDelayTime = 1;  ///< with the whole text
  float hideDelayTime = 1;  ///< with none
  int showShakeTime = 0;    ///< how often it switches off or on at the end
  float shakeDelay = 0.3f;

  void ToDoAction();
  void Awake() override;
  void OnEnable() override { ToDoAction(); }

 private:
  Routine Cycle();

  Ref<ui::Text> text;
  Tween tweener;
  RoutineId actionIE = 0;
  std::string showString;
};

/// Switches components off and on, every `shakeTime` seconds.
class EnableShakeAction : public Component {
 public:
  float shakeTime = 0.5f;
  std::vector<Ref<Component>> behaviours;

  void Reset();
  void OnEnable() override { Reset(); }
  void Update() override;

 private:
  float cdTime = 0;
};

}  // namespace carbox
