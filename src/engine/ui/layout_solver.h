#pragma once

#include "engine/ui/layout.h"

namespace carbox::ui {

/// Lays out the parts of the interface that have changed, and nothing on a frame in which none has. Internal.
class LayoutSolver : public Tracked {
 public:
  LayoutSolver();

  void Request(GameObject& object);
  void SolvePending();
  static void SolveAround(GameObject& object);

  /// The length that `rect` would like: its own, or that of its content if it fits.
  static float Preferred(const RectTransform& rect, int axis);
  /// `start` is from the parent's left or top edge.
  static void Place(RectTransform& rect, int axis, float start, float length);

 private:
  /// The outermost rectangle whose layout depends on that of `object`.
  static RectTransform* RootOf(GameObject& object);
  static bool IsArranged(const RectTransform& rect);
  static LayoutGroup::Children ChildrenOf(const LayoutGroup& group);
  static void Solve(GameObject& object, int axis);

  std::vector<Ref<RectTransform>> pending;
};

}  // namespace carbox::ui
