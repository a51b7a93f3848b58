#pragma once

#include "engine/core/game_object.h"
#include "engine/render/material.h"

namespace carbox {
class Camera;
class RenderTexture;
}  // namespace carbox

namespace carbox::content {

/// Draws the car on show once more, upside down under the plane y = 0, where a polished floor lets it shine through.
/// The image, and whatever else is on the mirrored layer, is drawn by a camera that follows the main one into a texture
/// of half the screen's size and no multisampling, which the floor's material reads halved once more: a faint, soft
/// image under a glossy floor loses nothing by it, and costs a small part of what it does in the picture itself.
class FloorReflection : public Component {
 public:
  /// Whenever there is none, the scene's assembled car is taken.
  void SetSubject(GameObject& car);
  /// The material that shows the image, with its texture `_MirrorTex`.
  void SetFloor(MaterialPtr material) { floor = std::move(material); }

  void LateUpdate() override;

 private:
  void FollowMainCamera();

  Ref<GameObject> subject, images;
  Ref<Camera> mirror, main;
  MaterialPtr floor;
};

}  // namespace carbox::content
