#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/math/vector.h"

namespace carbox {
class GameObject;
}

// A component answers the pointer by also deriving from one of these. An event goes to the nearest object, at or above
// the graphic that was hit, that has a running handler of its kind, and there to all such handlers.
namespace carbox::ui {

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
  Vec2 position;
  Vec2 delta;  ///< since the last event
  Vec2 pressPosition;
  float scroll = 0;  ///< notches of the wheel, positive away from the player
};

class PressHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Wherever the pointer is by then; also when a list around the object starts to scroll.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// Pressed and released on the object without a drag.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

class ScrollHandler {
 public:
  virtual void OnScroll(const PointerEvent&) = 0;

 protected:
  ~ScrollHandler() = default;
};

/// True when the pointer is over the interface, or is held after a press on it: the scene should then leave it alone.
bool IsPointerOverInterface();
/// The object whose graphic stops the pointer at a screen point, if any.
GameObject* HitTest(Vec2 screenPoint);

struct Shown;

/// `HitTest` for many points, which gathers what the interface shows once for all of them rather than once a point.
/// Good while nothing comes, goes, changes its look or waits to be laid out anew; a move that needs no layout is seen.
class HitTester {
 public:
  HitTester();
  ~HitTester();
  HitTester(const HitTester&) = delete;
  HitTester& operator=(const HitTester&) = delete;

  GameObject* At(Vec2 screenPoint) const;

 private:
  std::vector<Shown> shown;
};

/// Raised before the handler whenever the player works a control; the click sound hangs on it.
Event<>& Clicked();

}  // namespace carbox::ui
