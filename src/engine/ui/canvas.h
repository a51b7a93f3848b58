#pragma once

#include "engine/ui/rect_transform.h"

namespace carbox::ui {

/// The root of a piece of interface. It covers the screen's safe area and is scaled so that it is never smaller than
/// 1920 × 1080 units: 1920 × 1440 at 4:3, 2520 × 1080 at 21:9.
///
/// A canvas inside another only matters with `overrideSorting`, which lifts it over the rest of the outer one.
class Canvas : public Element {
 public:
  static constexpr Vec2 kReferenceSize{1920, 1080};

  int sortOrder = 0;  ///< higher is drawn later and pressed first
  bool overrideSorting = false;
  bool keepToSafeArea = true;

  /// Screen pixels to a canvas unit.
  static float Scale();
  bool IsRoot() const;
  /// Sizes a root canvas to the screen. It happens by itself whenever the screen changes.
  void FitToScreen();

  void OnEnable() override;
  void OnDisable() override;
};

/// Gives `object` a canvas that already has its size.
Canvas& AddCanvas(GameObject& object, int sortOrder = 0);

/// Fades or disables everything under its object.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;  ///< otherwise the pointer goes through
};

/// Cuts off what its object's descendants draw outside its rectangle. The pointer does not find them there either.
class Clip : public Element {};

}  // namespace carbox::ui
