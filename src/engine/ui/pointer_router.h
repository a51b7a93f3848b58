#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/pointer.h"

namespace carbox::ui {

/// The nearest object at or above `object` with a running `Handler`.
template <class Handler>
GameObject* FindHandler(GameObject* object) {
  for (; object; object = object->Parent())
    for (const auto& component : object->Components())
      if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return object;
  return nullptr;
}

/// Turns the pointer's state into events for the widgets, once a frame. Internal.
class PointerRouter : public Tracked {
 public:
  PointerRouter();

  bool IsOverInterface() const;

  Event<> clicked;
  /// Raised with what was hit, if anything, before the press reaches it.
  Event<GameObject*> pressing;

 private:
  void Route();
  void Hover(GameObject* hit);
  void Press(GameObject* hit);
  void Drag();
  void Release(GameObject* hit);

  template <class Handler>
  void Send(Ref<GameObject> target, void (Handler::*callback)(const PointerEvent&));

  PointerEvent event;
  Ref<GameObject> hovered, pressed, dragTarget;
  bool heldOnInterface = false, dragging = false;
  int framesToRecheck = 0;
};

}  // namespace carbox::ui
