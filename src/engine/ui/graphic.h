#pragma once

#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"

namespace carbox::ui {

class Painter;

/// Something that is drawn in its object's rectangle: after its parent, and after its earlier siblings. Derive from it
/// and include engine/ui/painter.h to draw a shape of your own.
class Graphic : public Element {
 public:
  Color color;
  bool raycastTarget = true;  ///< whether the pointer stops at it, however transparent it is

  /// Called for each drawn frame, with the painter set to the object's local space.
  virtual void Paint(Painter& painter) = 0;
  virtual bool Contains(Vec2 localPoint) const { return Transform().LocalRect().Contains(localPoint); }
  /// The length that a fitted rectangle takes.
  virtual std::optional<float> PreferredLength(int /*axis*/) { return {}; }

  void Awake() override { Transform(); }
};

}  // namespace carbox::ui
