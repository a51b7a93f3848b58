#pragma once

#include "engine/core/resources.h"
#include "engine/render/environment.h"
#include "engine/render/texture.h"

namespace carbox {

/// How a model poses for its picture.
struct PictureSettings {
  int width = 256;
  int height = 256;
  float yaw = 215;  ///< degrees, of the camera; the default looks at the front right corner
  float pitch = 14;
  float fieldOfView = 24;
  float fill = 0.92f;  ///< how much of the picture the model spans
  Color background = kClear;
  Atmosphere atmosphere = Atmosphere::Studio();
};

/// Draws `subject` and its children alone, framed to fit and with smooth edges. It must be active.
Bitmap RenderPicture(GameObject& subject, const PictureSettings& settings = {});

/// A catalogue picture. When it is first shown, `build` makes the model, which is drawn and destroyed at once; so it
/// should add nothing but renderers.
TexturePtr PictureOf(Prefab::Builder build, const PictureSettings& settings = {});

}  // namespace carbox
