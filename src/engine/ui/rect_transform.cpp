/*
 * Derives each rectangle's place and size from the one above it and hands changes down. The
 * setters store what was asked for and bring the rectangle up to date at once, and those that
 * change its size also request a layout. A size from the layout covers the authored one until a
 * new size is set.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/layout.h"

namespace carbox::ui {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin && max == anchorMax) return;
  // Anchors that move together keep their span and so the laid-out size: (0, 0) to (0.5, 0.5)
  // needs no layout.
  const bool resized = max - min != anchorMax - anchorMin;
  anchorMin = min;
  anchorMax = max;
  if (resized) laidOutSize = {};
  Resolve();
  if (resized) RequestLayout(Object());
}

void RectTransform::SetPivot(Vec2 value) {
  pivot = value;
  Resolve();
}

Vec2 RectTransform::AnchoredPosition() const {
  const Vec2 local(Object().LocalPosition());
  // Returns the stored value while the object is where it was last put, as adding and subtracting
  // the anchor point would drift over many calls. An object moved directly is measured instead.
  return local == anchorPoint + anchored ? anchored : local - anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
  anchored = value;
  Object().SetLocalPosition(Vec3(anchorPoint + anchored, Object().LocalPosition().z));
}

Vec2 RectTransform::SizeDelta() const {
  return {laidOutSize[0].value_or(sizeDelta.x), laidOutSize[1].value_or(sizeDelta.y)};
}

void RectTransform::SetSizeDelta(Vec2 value) {
  if (value == sizeDelta) return;
  sizeDelta = value;
  laidOutSize = {};
  Resolve();
  RequestLayout(Object());
}

void RectTransform::SetLength(int axis, float length) {
  const bool stretched = anchorMin[axis] != anchorMax[axis];
  if (!stretched && !sizing.fit[axis] && !sizing.stretch[axis] && sizeDelta[axis] == length) return;
  // Both anchors meet at the pivot's share of the span, so the pivot stays put: 0 and 1 with a
  // pivot of 0.25 both become 0.25.
  anchorMin[axis] = anchorMax[axis] = Lerp(anchorMin[axis], anchorMax[axis], pivot[axis]);
  sizing.fit[axis] = sizing.stretch[axis] = false;
  sizeDelta[axis] = length;
  laidOutSize[axis].reset();
  Resolve();
  RequestLayout(Object());
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // With offsets 10 and -20 and a centred pivot, the size delta is -30 and the position -5. In a
  // parent 200 wide, that spans 10 to 180.
  SetAnchoredPosition(min + (max - min) * pivot);
}

void RectTransform::PinTo(Anchor anchor, Vec2 offset) {
  SetAnchors(Fraction(anchor), Fraction(anchor));
  SetPivot(Fraction(anchor));
  SetAnchoredPosition(offset);
}

void RectTransform::Fill(Insets margin) {
  SetAnchors(Vec2(0), Vec2(1));
  SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
}

Rect RectTransform::ScreenRect() const {
  const Rect local = LocalRect();
  Rect box{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    const Vec2 point = LocalToScreen(corner);
    box = {glm::min(box.min, point), glm::max(box.max, point)};
  }
  return box;
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
  // In the plane alone, so that a depth scale of 0 does no harm.
  const Mat4& matrix = Object().LocalToWorld();
  const glm::mat2 axes{Vec2(matrix[0]), Vec2(matrix[1])};
  if (std::abs(glm::determinant(axes)) < 1e-12f) return {};
  return glm::inverse(axes) * (screenPoint - Vec2(matrix[3]));
}

Vec2 RectTransform::LocalToScreen(Vec2 localPoint) const { return Vec2(Object().TransformPoint(Vec3(localPoint, 0))); }

Vec2 RectTransform::ScreenToFraction(Vec2 screenPoint) const {
  return (ScreenToLocal(screenPoint) - LocalRect().min) / glm::max(size, Vec2(1e-3f));
}

Sizing& RectTransform::EditSizing() {
  // Requested before the caller writes, which works as layout settles later. A reference kept for
  // a later change requests nothing.
  RequestLayout(Object());
  if (GameObject* parent = Object().Parent()) RequestLayout(*parent);
  return sizing;
}

void RectTransform::OnEnable() {
  Resolve();
  RequestLayout(Object());
}

void RectTransform::OnHierarchyChanged() { OnEnable(); }

void RectTransform::Resolve() {
  const GameObject* parent = Object().Parent();
  const RectTransform* outer = parent ? parent->GetInParent<RectTransform>() : nullptr;
  const Rect frame = outer ? outer->LocalRect() : Rect{};
  const Vec2 span = anchorMax - anchorMin;

  // Must be read before `anchorPoint` changes, since it is measured from the old one.
  const Vec2 position = AnchoredPosition();
  anchorPoint = frame.min + frame.Size() * (anchorMin + span * pivot);
  SetAnchoredPosition(position);
  size = glm::max(frame.Size() * span + SizeDelta(), Vec2(0));
  // Goes further down only if the local rectangle changed; a mere move stops here.
  if (std::exchange(rectSeenByChildren, LocalRect()) != LocalRect()) ResolveChildren(Object());
}

void RectTransform::ResolveChildren(GameObject& parent) {
  for (GameObject* child : parent.Children()) {
    if (auto* rect = child->Get<RectTransform>())
      rect->Resolve();
    else
      ResolveChildren(*child);
  }
}

}  // namespace carbox::ui
