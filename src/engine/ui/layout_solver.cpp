/*
 * Gathers the roots of changed layouts and solves them in the Present phase. A request climbs to
 * the outermost rectangle that may depend on the change; Solve then walks down from there, the
 * whole tree's widths before its heights. Rectangles outside a group size themselves, and the
 * others have their size from the parent's Arrange before they are visited.
 */
#include "engine/ui/layout_solver.h"

#include "engine/core/world.h"
#include "engine/ui/graphic.h"

namespace carbox::ui {

void RequestLayout(GameObject& object) { Shared<LayoutSolver>().Request(object); }
void LayOutNow(GameObject& object) { LayoutSolver::SolveAround(object); }

LayoutSolver::LayoutSolver() { World::On(Phase::Present).Subscribe(*this, &LayoutSolver::SolvePending); }

void LayoutSolver::Request(GameObject& object) {
  if (!object.ActiveInHierarchy()) return;  // it asks again when it is enabled
  RectTransform* root = RootOf(object);
  // The flag queues a root once, however many requests arrive beneath it.
  if (root && !std::exchange(root->layoutPending, true)) pending.push_back(root);
}

void LayoutSolver::SolvePending() {
  // The list is emptied first, so a request made while solving joins a fresh one. Roots that
  // LayOutNow has already dealt with have lost their flag and are passed over.
  for (const Ref<RectTransform>& root : std::exchange(pending, {}))
    if (root && root->layoutPending) SolveAround(root->Object());
}

void LayoutSolver::SolveAround(GameObject& object) {
  RectTransform* root = RootOf(object);
  if (!root) return;
  for (const int axis : {0, 1}) Solve(root->Object(), axis);
  // Solve does not enter inactive branches, so it may not have reached this object. A flag left
  // set would make Request ignore it as a root.
  object.Get<RectTransform>()->layoutPending = false;
}

RectTransform* LayoutSolver::RootOf(GameObject& object) {
  RectTransform* rect = object.Get<RectTransform>();
  while (rect && IsArranged(*rect)) rect = &rect->Object().Parent()->Get<LayoutGroup>()->Transform();
  return rect;
}

bool LayoutSolver::IsArranged(const RectTransform& rect) {
  const GameObject* parent = rect.Object().Parent();
  // A disabled group counts too, which is why Solve leaves its children's sizes alone.
  return !rect.sizing.floating && parent && parent->Get<LayoutGroup>();
}

LayoutGroup::Children LayoutSolver::ChildrenOf(const LayoutGroup& group) {
  LayoutGroup::Children children;
  for (GameObject* child : group.Object().Children()) {
    RectTransform* rect = child->ActiveSelf() ? child->Get<RectTransform>() : nullptr;
    if (rect && !rect->sizing.floating) children.push_back(rect);
  }
  return children;
}

// Recurses through nested groups that fit their content. The minimum applies only to a fitted
// length.
float LayoutSolver::Preferred(const RectTransform& rect, int axis) {
  float length = rect.sizeDelta[axis];
  if (!rect.sizing.fit[axis]) return length;
  if (const auto* group = rect.Object().Get<LayoutGroup>())
    length = group->PreferredLength(ChildrenOf(*group), axis) + group->padding.Total()[axis];
  else if (auto* graphic = rect.Object().Get<Graphic>())
    length = graphic->PreferredLength(axis).value_or(length);
  return std::max(length, rect.sizing.minimum[axis]);
}

void LayoutSolver::Place(RectTransform& rect, int axis, float start, float length) {
  // Gives 0 for x and 1 for y, the top left corner.
  rect.anchorMin[axis] = rect.anchorMax[axis] = static_cast<float>(axis);
  rect.laidOutSize[axis] = length;
  rect.Resolve();
  Vec2 position = rect.AnchoredPosition();
  // The position is that of the pivot, and y counts upwards: start 10, length 40 and a central
  // pivot give 30 across or -30 down.
  position[axis] = axis == 0 ? start + length * rect.pivot.x : -start - length * (1 - rect.pivot.y);
  rect.SetAnchoredPosition(position);
}

void LayoutSolver::Solve(GameObject& object, int axis) {
  if (auto* rect = object.Get<RectTransform>()) {
    rect->layoutPending = false;
    if (!IsArranged(*rect)) {
      // Between separate anchors the parent decides the length, so any earlier laid-out size is
      // dropped.
      const bool fits = rect->sizing.fit[axis] && rect->anchorMin[axis] == rect->anchorMax[axis];
      rect->laidOutSize[axis] = fits ? std::optional(Preferred(*rect, axis)) : std::nullopt;
      rect->Resolve();
    }
  }
  if (auto* group = object.Get<LayoutGroup>(); group && group->Enabled()) group->Arrange(ChildrenOf(*group), axis);
  for (GameObject* child : object.Children())
    if (child->ActiveSelf()) Solve(*child, axis);
}

}  // namespace carbox::ui
