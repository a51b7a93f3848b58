#pragma once

#include "engine/core/game_object.h"
#include "engine/render/texture.h"

namespace carbox {

class PaintableTexture;

/// For trying the painter out: paints whatever its object points at.
class DemoPainter : public Component {
 public:
  TexturePtr Decal;
  float DecalSize = 2;

  void Paint();
  void DebugPaint() { Paint(); }
};

/// For trying render textures out: shows one as the decals of the meshes under its object.
class TestRT : public Component {
 public:
  RenderTextureDescriptor tempRT{.format = RenderFormat::Color};
  TexturePtr defaultTexture, paintTexture;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  std::vector<Ref<PaintableTexture>> targets;
  std::shared_ptr<RenderTexture> defaultRT, paintRT;
};

}  // namespace carbox
