#pragma once

#include <memory>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/render/environment.h"
#include "engine/render/view.h"

namespace carbox {

class Material;
class RenderTexture;

/// What a camera draws behind everything.
enum class CameraClear { Sky, Color, DepthOnly };

/// Light of a camera's own, in place of the scene's.
struct FixedLighting {
  Atmosphere atmosphere;
  Vec3 toSun = kUp;
  Color sunColor = kWhite;
};

/// Looks along its object's forward axis. While enabled it draws every frame; a disabled one only when told to
/// `Render`. Screen points are pixels from the bottom left.
class Camera : public Component {
 public:
  /// The enabled camera tagged "MainCamera", or else the first enabled one that draws to the screen; may be none.
  static Camera* Main();

  /// Draws into `targetTexture` now.
  void Render();

  /// Its part of the screen or of `targetTexture`.
  Rect PixelArea() const;
  float Aspect() const;
  /// Degrees from bottom to top as drawn: `fieldOfView`, or wider on a screen narrower than `narrowestAspect`.
  float ShownFieldOfView() const;
  Mat4 WorldToCameraMatrix() const;
  Mat4 ProjectionMatrix() const;
  View GetView() const;
  Frustum GetFrustum() const { return Frustum::Of(GetView().viewProjection); }

  /// The ray starts on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;
  Ray ViewportPointToRay(Vec2 point) const;
  /// z is the distance ahead of the camera: negative behind it.
  Vec3 WorldToScreenPoint(Vec3 position) const;
  Vec3 WorldToViewportPoint(Vec3 position) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;

  void OnEnable() override;
  void OnDisable() override;

  float fieldOfView = 60;  ///< degrees, from bottom to top
  bool orthographic = false;
  float orthographicSize = 5;  ///< m; half the height
  float nearClip = 0.3f;
  float farClip = 1000;
  float fixedAspect = 0;          ///< 0 follows the pixel area
  /// On a narrower screen the view keeps the width that it has at this aspect, instead of cutting off the sides.
  float narrowestAspect = 0;
  Rect viewport{{0, 0}, {1, 1}};  ///< as a share of the target
  int depth = 0;                  ///< cameras draw in rising order
  LayerMask cullingMask = kAllLayers;
  CameraClear clear = CameraClear::Sky;
  Color backgroundColor = kBlack;
  std::shared_ptr<RenderTexture> targetTexture;  ///< none is the screen
  /// Asks for the best edges even without a GPU, which costs about half as much again: for close-ups of a light scene.
  bool multisample = false;

  Ref<GameObject> onlyUnder;  ///< when set, it sees nothing but this object and its children
  std::optional<FixedLighting> fixedLighting;
  std::shared_ptr<Material> replacementMaterial;  ///< when set, everything opaque is drawn with it, and nothing else

 private:
  Vec3 ViewportToCamera(Vec2 point, float distance) const;
};

}  // namespace carbox
