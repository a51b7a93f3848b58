#pragma once

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "painting/projector/command_container.h"
#include "painting/projector/paint_texture.h"

namespace carbox {

class Camera;
class CloneMirror;
class MeshRenderer;

/// Burns decals into the textures of meshes with a hidden orthographic camera. Set the options, then call `Create`; the
/// requests of a frame are painted in order in its late phase.
class PaintController : public Component, public PaintOptions {
 public:
  using Targets = std::vector<Ref<PaintableTexture>>;

  /// The one created last, or none.
  static PaintController* Instance() { return instance.Get(); }

  bool isSharedDecal = false;  ///< all targets of a request share one texture, and one UV layout
  TexturePtr defaultTexture;   ///< what a clear puts back
  int newWidth = 512;          ///< of the texture for a material that has none
  int newHeight = 512;
  bool mirror = false;  ///< also paints each decal's reflection in `cloneMirror`
  Ref<CloneMirror> cloneMirror;

  /// Whether a target keeps its colour when the camera draws into it; measured at set-up. Where it does not, every
  /// decal goes into a new texture, with the old one on a quad behind it.
  bool isClearWorks = true;
  std::vector<CommandContainer> CmdStack;
  // The latest paint texture and depth map, for previews.
  std::weak_ptr<RenderTexture> RT;
  std::shared_ptr<RenderTexture> depthTexture;

  void Awake() override { instance = this; }
  void OnDestroy() override;

  /// Paints on the `PaintableTexture`s of `target` and its active children. A scale other than 1 flips the decal.
  void Create(GameObject& target, Vec3 SpotPosition, Quat SpotRotation, Vec3 spotScale, TexturePtr Decal);
  void Create(Targets textures, Vec3 SpotPosition, Quat SpotRotation, Vec3 spotScale, TexturePtr Decal);
  /// Wipes the property that is being painted when the queue gets to it. It waits for a first `Create`.
  void Clear(GameObject* target);
  void Reset_All_Options() { Options() = {}; }

  /// Makes the projector, once.
  void Detect();
  bool isClearWork();
  static TexturePtr toTexture2D(RenderTexture& rTex) { return Texture::Create(rTex.ReadPixels(), Sampling::Sprite()); }
  Material& GetMaterial(bool TwoSides);

 private:
  friend class PaintCameraHandler;

  PaintOptions& Options() { return *this; }
  CommandContainer Mirrored(CommandContainer request) const;
  void RunQueue();

  void CreateInternal(const CommandContainer& request);
  void ClearInternal(const Targets& paintableTextures);
  void Aim(const CommandContainer& request);
  /// Paints one texture, which all of `targets` then show.
  void Paint(const CommandContainer& request, const std::vector<PaintableTexture*>& targets);
  std::shared_ptr<PaintTexture> TextureOver(const TexturePtr& source);
  StampPtr MakeStamp(const CommandContainer& request, const std::vector<PaintableTexture*>& targets,
                     const PaintTexture& texture);
  std::shared_ptr<RenderTexture> RenderDepthMap(GameObject& subject);
  void Draw(const Stamp& stamp, const std::shared_ptr<RenderTexture>& texture, const std::optional<PixelRect>& area);
  void DrawRepaints(const std::shared_ptr<PaintTexture>& texture);

  static inline Ref<PaintController> instance;

  Ref<GameObject> Dec;  ///< the projector
  Ref<Camera> newcam;
  Ref<MeshRenderer> QuadRenderer;
  Ref<MeshRenderer> patchRenderer;
  MaterialPtr workMaterial, depthMaterial;
  Shader* PC = nullptr;
  Shader* PCTwoSides = nullptr;
  TexturePtr ug;  ///< how a decal fades as a surface turns away
  RenderTextureDescriptor tempRT;
  Mat4 LastMatrix{0};             ///< the projection that `depthTexture` shows...
  ObjectId lastDepthSubject = 0;  ///< ...and of what

  // Only while the queue runs.
  std::vector<std::shared_ptr<PaintTexture>> wiped, touched;
};

/// Runs the painter's queue late in each frame.
class PaintCameraHandler : public Component {
 public:
  void LateUpdate() override;
};

}  // namespace carbox
