/*
 * Fits layouts, cameras and scales to the screen or the parent.
 */
#include "foundation/widgets/screen_adaptation.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace carbox {

// Aspect is width over height: 1125 / 2436.
bool SafeAreaLayout::isIPhoneX() { return Screen::Aspect() == 0.46182266f; }

void SafeAreaLayout::Start() {
  if (isIPhoneX()) Transform().SetOffsets(offsetMin, offsetMax);
}

void UIAdapter::Awake() {
  const float designAspect = designeSize.x / designeSize.y;
  if (Screen::Aspect() >= designAspect) return;
  // Half the visible width is size times aspect. With the default design, an aspect of 0.4618
  // raises the size from 6.4 to about 7.81.
  for (const Ref<Camera>& camera : cameras)
    if (camera) camera->orthographicSize = designAspect * designeHalfSize / Screen::Aspect();
}

void IgnorParentScale::Update() {
  if (!Object().Parent()) return;
  const Vec3 above = Object().Parent()->LocalScale();
  Vec3 scale = Object().LocalScale();
  // A parent scale of 2 gives 0.5; the inverse of zero is not finite and is skipped.
  for (const int axis : {0, 1, 2})
    if (std::isfinite(1 / above[axis])) scale[axis] = 1 / above[axis];
  Object().SetLocalScale(scale);
}

Camera* BetterGraphicRaycaster::eventCamera() {
  // The main camera is looked up only while the reference is empty.
  if (!cachedEventCamera) cachedEventCamera = Camera::Main();
  return cachedEventCamera.Get();
}

}  // namespace carbox
