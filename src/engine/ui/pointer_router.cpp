/*
 * Compares the pointer with the last routed event and calls the handlers on the objects concerned.
 * `Route` hit-tests once, then settles hovering, a press or a drag, a release and the wheel, in
 * that order. `Press` stores the targets, `Drag` works from them, and `Release` clears them. These
 * steps share one `event`.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/selectable.h"
#include "engine/ui/stage.h"

namespace carbox::ui {
namespace {

constexpr float kDragThreshold = 12;  ///< canvas units
/// For this long after a click or a scroll, what is under a resting pointer may change as pages and lists move.
constexpr int kSettleFrames = 30;

}  // namespace

bool IsPointerOverInterface() { return Shared<PointerRouter>().IsOverInterface(); }
Event<>& Clicked() { return Shared<PointerRouter>().clicked; }

GameObject* HitTest(Vec2 screenPoint) { return HitTester().At(screenPoint); }

HitTester::HitTester() : shown(Shared<Stage>().Collect()) {}
HitTester::~HitTester() = default;

GameObject* HitTester::At(Vec2 screenPoint) const {
  const Graphic* hit = Raycast(shown, screenPoint);
  return hit ? &hit->Object() : nullptr;
}

PointerRouter::PointerRouter() { World::On(Phase::Interface).Subscribe(*this, &PointerRouter::Route); }

bool PointerRouter::IsOverInterface() const {
  const Pointer& pointer = Input::Touch();
  // From the press to the frame of the release, what the press landed on decides. A drag that
  // slides off a panel still counts as on the interface, and one from the scene across a button
  // does not.
  return pointer.held || pointer.released ? heldOnInterface : HitTest(pointer.position) != nullptr;
}

void PointerRouter::Route() {
  const Pointer& pointer = Input::Touch();
  const bool moved = pointer.position != event.position;
  if (pointer.released || pointer.scroll != 0) framesToRecheck = kSettleFrames;
  // A resting pointer costs no hit test. A release fills the counter first, so it always gets past
  // this; that frame and the 29 after it are routed.
  if (!moved && !pointer.pressed && framesToRecheck == 0) return;
  framesToRecheck = std::max(framesToRecheck - 1, 0);

  event.delta = pointer.position - std::exchange(event.position, pointer.position);
  event.scroll = pointer.scroll;
  // Each step's handlers may destroy what was hit.
  const Ref<GameObject> hit = HitTest(event.position);
  Hover(hit.Get());
  if (pointer.pressed)
    Press(hit.Get());
  else if (moved)
    Drag();
  if (pointer.released) Release(hit.Get());
  if (pointer.scroll != 0) Send(FindHandler<ScrollHandler>(hit.Get()), &ScrollHandler::OnScroll);
}

void PointerRouter::Hover(GameObject* hit) {
  // A drag holds the hover on the control being dragged. Once a list has taken the drag over,
  // `pressed` is empty and nothing is hovered.
  GameObject* target = dragging ? pressed.Get() : FindHandler<PressHandler>(hit);
  if (hovered == target) return;
  Send(std::exchange(hovered, target), &PressHandler::OnPointerExit);
  Send(hovered, &PressHandler::OnPointerEnter);
}

void PointerRouter::Press(GameObject* hit) {
  event.pressPosition = event.position;
  event.delta = {};
  heldOnInterface = hit != nullptr;
  pressed = FindHandler<PressHandler>(hit);
  // Looked up apart from `pressed`: a button in a list takes the press, the list around it the
  // drag.
  dragTarget = FindHandler<DragHandler>(hit);
  pressing(hit);
  Send(pressed, &PressHandler::OnPointerDown);
}

void PointerRouter::Drag() {
  if (!dragTarget) return;
  if (!dragging) {
    // A control that is itself dragged, such as a slider, follows at once; a list waits to tell a drag from a tap.
    const bool isControl = dragTarget == pressed && dragTarget->Get<Selectable>();
    if (!isControl && Distance(event.position, event.pressPosition) < kDragThreshold * Canvas::Scale()) return;
    dragging = true;
    // The first drag event covers the whole way from the press, so the distance spent on the
    // threshold is not lost.
    event.delta = event.position - event.pressPosition;
    // The list takes over: the button is let go now and gets no click later.
    if (pressed != dragTarget) Send(std::exchange(pressed, {}), &PressHandler::OnPointerUp);
    Send(dragTarget, &DragHandler::OnBeginDrag);
  }
  Send(dragTarget, &DragHandler::OnDrag);
}

void PointerRouter::Release(GameObject* hit) {
  // Cleared before any handler runs, so that none finds the old press still in place.
  const Ref<GameObject> target = std::exchange(pressed, {}), dragged = std::exchange(dragTarget, {});
  const bool wasDragging = std::exchange(dragging, false);
  const bool isClick = !wasDragging && target == FindHandler<PressHandler>(hit);
  Send(target, &PressHandler::OnPointerUp);
  if (isClick) Send(target, &PressHandler::OnPointerClick);
  if (wasDragging) Send(dragged, &DragHandler::OnEndDrag);
}

template <class Handler>
void PointerRouter::Send(Ref<GameObject> target, void (Handler::*callback)(const PointerEvent&)) {
  if (!target) return;
  for (Component* component : target->GetAll<Component>())
    if (auto* handler = dynamic_cast<Handler*>(component); handler && component->IsActiveAndEnabled())
      (handler->*callback)(event);
}

}  // namespace carbox::ui
