#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace carbox {

/// The `Frame` block of scene.glsl.
struct FrameUniforms {
  Mat4 viewProjection, shadowMatrix;
  Vec4 eye, toSun, sunLight, skyAmbient, groundAmbient, fogColor, fog, zenith, horizon, ground, gleam;

  /// Makes these the values that the next draws see.
  void Upload() const;
};

/// A point or spot light, as scene.glsl takes it.
struct LocalLight {
  Vec4 place, color, axis;
  Bounds reach;
  float strength;
};

/// The light in which one camera draws one frame.
struct Frame {
  explicit Frame(const Camera& camera);
  /// In `atmosphere`, seen from nowhere and lit by nothing but the sky: for draws that nobody sees.
  explicit Frame(const Atmosphere& atmosphere) : atmosphere(atmosphere) {}

  View view;
  Frustum frustum;
  Atmosphere atmosphere;
  const Light* shadowSun = nullptr;  ///< none when there are no shadows
  std::vector<LocalLight> localLights;
  FrameUniforms uniforms;
};

inline Vec4 ToVec4(const Color& color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace carbox
