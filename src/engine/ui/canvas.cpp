/*
 * Sizes root canvases to the screen and keeps canvases on the shared stage while they are enabled.
 */
#include "engine/ui/canvas.h"

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/stage.h"

namespace carbox::ui {

float Canvas::Scale() {
  const Vec2 ratio = Screen::SafeArea().Size() / kReferenceSize;
  // A safe area of 1600 × 1200 gives min(0.833, 1.111) = 0.833, and so a canvas of 1920 × 1440
  // units. The lower bound keeps `FitToScreen` from dividing by zero when the area is empty.
  return std::max(std::min(ratio.x, ratio.y), 1e-3f);
}

bool Canvas::IsRoot() const { return !Object().Parent() || !Object().Parent()->GetInParent<Canvas>(); }

void Canvas::FitToScreen() {
  if (!IsRoot()) return;
  const Rect area = keepToSafeArea ? Screen::SafeArea() : Rect{Vec2(0), Screen::Size()};
  Transform().SetSizeDelta(area.Size() / Scale());
  Object().SetLocalScale(Vec3(Scale()));
  Object().SetPosition(Vec3(area.Center(), 0));
}

void Canvas::OnEnable() {
  Shared<PointerRouter>();
  Shared<Stage>().Add(*this);
  FitToScreen();
}

void Canvas::OnDisable() { Shared<Stage>().Remove(*this); }

Canvas& AddCanvas(GameObject& object, int sortOrder) {
  auto& canvas = object.GetOrAdd<Canvas>();
  canvas.sortOrder = sortOrder;
  canvas.FitToScreen();
  return canvas;
}

}  // namespace carbox::ui
