#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/rotation.h"
#include "engine/render/texture.h"

namespace carbox {

class PaintableTexture;

/// The spot scale of a decal that is drawn mirrored.
inline constexpr Vec3 kFlippedSpotScale{-1, 1, 1};

/// How the painter projects a decal.
struct PaintOptions {
  float Decal_Size = 1;        ///< the projector's window is 0.6 m across for each unit
  bool is_TwoSided = false;    ///< paints right through, also on what is hidden or turned away
  float Angle_in_Degrees = 0;  ///< roll
  Color Decal_Color = kWhite;
  float Normalized_Alpha = 1;
  std::string Shader_Property_Name = "_MainTex";  ///< the texture that is painted
  bool Edit_As_SharedMaterial = false;
  float Normalized_Deep_Alpha = 0.5f;  ///< how far round a curve a decal reaches: 1 is right up to the outline
  Vec4 UVPosition{0, 0, 1, 1};         ///< the part of the picture to use: corner and size
  int ReservedLayer = 25;

  bool operator==(const PaintOptions&) const = default;
};

/// One request in the painter's queue, with the options as they were when it was made.
struct CommandContainer : PaintOptions {
  std::vector<Ref<PaintableTexture>> PaintableTextures;
  Vec3 SpotPosition;
  Quat SpotRotation;
  Vec3 spotScale = kOne;
  TexturePtr Decal;
  bool isClearAll = false;

  bool operator==(const CommandContainer&) const = default;
};

}  // namespace carbox
