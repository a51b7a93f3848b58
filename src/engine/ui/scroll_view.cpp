/*
 * Scrolls by setting the anchored position of the content. A drag places it directly, while the
 * wheel only adds to `glide`. `LateUpdate` measures the speed of a drag, and without one lets
 * `Coast` use up `glide` and `velocity`. `Range` gives the limits from the current rectangles, so
 * a pending layout has to be done before they are relied on.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/layout.h"
#include "engine/ui/painter.h"

namespace carbox::ui {
namespace {

constexpr float kWheelStep = 140;    ///< units a notch
constexpr float kGlideRate = 18;     ///< 1/s
constexpr float kFriction = 3;       ///< 1/s
constexpr float kSpringTime = 0.1f;  ///< s
constexpr float kRestSpeed = 8;      ///< units a second
constexpr float kLongestPull = 160;  ///< units past the end
constexpr float kVelocityRate = 20;  ///< 1/s, at which a drag's speed is followed

}  // namespace

Rect ScrollView::Range() const {
  const Rect view = Viewport().LocalRect(), own = content->LocalRect();
  const Vec2 toAnchored = content->AnchoredPosition() - Vec2(content->Object().LocalPosition());
  const Vec2 spare = glm::max(own.Size() - view.Size(), Vec2(0));
  // Here the top left corners meet. With centred pivots and anchors, a view 100 high and content
  // 300 high, y runs from -100 (top shown) to 100 (bottom shown). Content that fits has no spare
  // and stays at the top left.
  const Vec2 start = Vec2(view.min.x - own.min.x, view.max.y - own.max.y) + toAnchored;
  return {start - Vec2(spare.x, 0), start + Vec2(0, spare.y)};
}

Vec2 ScrollView::Clamped(Vec2 position) const {
  if (movement == Movement::Unrestricted) return position;
  const Rect range = Range();
  // `Axes` is 0 or 1 on each axis, so one that does not scroll keeps its position even outside the
  // range.
  return position + (glm::clamp(position, range.min, range.max) - position) * Axes();
}

Vec2 ScrollView::NormalizedPosition() const {
  if (!content) return {};
  const Rect range = Range();
  const Vec2 position = content->AnchoredPosition();
  // The ends are swapped, because content moves against the view: at its highest position it shows
  // its bottom, which is 0.
  return {InverseLerp(range.max.x, range.min.x, position.x), InverseLerp(range.max.y, range.min.y, position.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  if (!content) return;
  LayOutNow(Object());
  StopMovement();
  const Rect range = Range();
  const Vec2 now = content->AnchoredPosition();
  content->SetAnchoredPosition(now + (range.max - range.Size() * position - now) * Axes());
}

void ScrollView::Reveal(GameObject& child) {
  if (!content) return;
  LayOutNow(Object());
  StopMovement();
  const Rect view = Viewport().LocalRect(), own = RectOf(child).LocalRect();
  const Vec2 place(content->Object().LocalPosition() + child.LocalPosition());
  // At most one term acts on an axis unless the child is larger than the view. With a view from
  // -50 to 50, a child from 60 to 80 gives a shift of -30.
  const Vec2 shift = glm::max(view.min - own.min - place, Vec2(0)) + glm::min(view.max - own.max - place, Vec2(0));
  content->SetAnchoredPosition(Clamped(content->AnchoredPosition() + shift * Axes()));
}

Vec2 ScrollView::VisibleShare() const {
  return content ? glm::min(Viewport().Size() / glm::max(content->Size(), Vec2(1)), Vec2(1)) : Vec2(1);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!content) return;
  dragging = true;
  StopMovement();
  lastPosition = content->AnchoredPosition();
  // Position less delta is where the press was, so the content keeps the same point under the
  // pointer as at the press.
  dragOffset = lastPosition - Viewport().ScreenToLocal(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging || !content) return;
  const Vec2 now = content->AnchoredPosition();
  const Vec2 wanted = now + (Viewport().ScreenToLocal(event.position) + dragOffset - now) * Axes();
  const Vec2 allowed = Clamped(wanted);
  const Vec2 pull = movement == Movement::Elastic ? wanted - allowed : Vec2(0);
  // Past the end the content follows at about half the pointer's pace, then ever less: a pull of
  // 320 shows as 80, and 160 is never reached.
  content->SetAnchoredPosition(allowed + pull * kLongestPull / (glm::abs(pull) + 2 * kLongestPull));
}

void ScrollView::OnScroll(const PointerEvent& event) {
  if (movement == Movement::Unrestricted) return;  // whoever lifted the limits decides where it rests
  velocity = {};
  // The wheel turned away moves the content down, or right in a view that is only horizontal,
  // towards its start.
  glide += (vertical ? Vec2(0, -1) : Vec2(1, 0)) * Axes() * event.scroll * kWheelStep;
}

void ScrollView::LateUpdate() {
  const float seconds = Time::RealDelta();
  if (!content || seconds <= 0) return;
  if (!dragging) return Coast(seconds);
  const Vec2 moved = content->AnchoredPosition() - std::exchange(lastPosition, content->AnchoredPosition());
  // Runs in frames without a drag event too, so holding the pointer still before letting go wears
  // the speed down.
  velocity = inertia ? Lerp(velocity, moved / seconds, Damping(kVelocityRate, seconds)) : Vec2(0);
}

void ScrollView::Coast(float seconds) {
  Vec2 position = content->AnchoredPosition();
  if (glide != Vec2(0)) {
    // Clamping the target drops whatever the wheel asked for beyond the end, so turning back
    // answers at once.
    const Vec2 target = Clamped(position + glide);
    position = Lerp(position, target, Length(glide) < 1 ? 1 : Damping(kGlideRate, seconds));
    glide = target - position;
  }
  const Vec2 allowed = Clamped(position);
  for (const int axis : {0, 1}) {
    const float overshoot = std::abs(position[axis] - allowed[axis]);
    if (overshoot == 0) {
      velocity[axis] *= std::abs(velocity[axis]) < kRestSpeed ? 0 : 1 - Damping(kFriction, seconds);
      position[axis] += velocity[axis] * seconds;
    } else if (movement == Movement::Elastic && overshoot > 0.5f) {
      position[axis] = SmoothDamp(position[axis], allowed[axis], velocity[axis], kSpringTime, seconds);
    } else {
      // Reached in clamped views, and in elastic ones within half a unit of the end, where the
      // spring would otherwise creep on.
      position[axis] = allowed[axis];
      velocity[axis] = 0;
    }
  }
  // Coasting may have crossed the end in this very step. A clamped view must not show that; an
  // elastic one springs back from it.
  content->SetAnchoredPosition(movement == Movement::Clamped ? Clamped(position) : position);
}

void ScrollView::OnDisable() {
  // The router passes over disabled components, so no `OnEndDrag` would clear this.
  dragging = false;
  StopMovement();
}

void ScrollIndicator::Paint(Painter& painter) {
  constexpr float kThickness = 6, kShortest = 48;
  if (!view || view->movement == ScrollView::Movement::Unrestricted) return;
  const int axis = view->vertical ? 1 : 0;
  const float share = view->VisibleShare()[axis];
  if (share > 0.995f) return;

  Rect mark = Transform().LocalRect();
  const float room = mark.Size()[axis], length = std::max(room * share, kShortest);
  // The travel is what the mark leaves free: with room for 400 and a share of 0.05, the mark is 48
  // long and moves over 352.
  mark.min[axis] += (room - length) * view->NormalizedPosition()[axis];
  mark.max[axis] = mark.min[axis] + length;
  if (view->vertical)
    mark.min.x = mark.max.x - kThickness;
  else
    mark.max.y = mark.min.y + kThickness;
  painter.Box(mark, Shape::kRound, {color, color});
}

}  // namespace carbox::ui
