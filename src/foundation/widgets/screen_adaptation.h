#pragma once

#include "engine/ui/rect_transform.h"

namespace carbox {

class Camera;

/// Insets its rectangle on the one notched screen shape, 1125 × 2436.
class SafeAreaLayout : public ui::Element {
 public:
  Vec2 offsetMin{0, 200}, offsetMax{0, -200};

  static bool isIPhoneX();
  void Start() override;
};

/// Widens orthographic cameras on a screen narrower than the design's, so that the design's width stays in view.
class UIAdapter : public Component {
 public:
  Vec2 designeSize{640, 1136};
  float designeHalfSize = 6.4f;
  std::vector<Ref<Camera>> cameras;

  void Awake() override;
};

/// Keeps its object's size while the parent scales. While the parent is flat on an axis, that axis stays as it was.
class IgnorParentScale : public Component {
 public:
  void Update() override;
};

/// Remembers the camera that its canvas is seen through. Canvases lie over the screen, so this is the main camera,
/// for turning presses into rays.
class BetterGraphicRaycaster : public Component {
 public:
  Camera* eventCamera();

 private:
  Ref<Camera> cachedEventCamera;
};

}  // namespace carbox
