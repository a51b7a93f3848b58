// The painter's render pass: what becomes of one request when the queue runs.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "painting/decals/paintable_texture.h"
#include "painting/projector/paint_controller.h"

namespace carbox {
namespace {

// Half the window's width for one unit of Decal_Size: a size of 2 gives an orthographic size of
// 0.6 and a window 1.2 m across.
constexpr float kHalfSizePerUnit = 0.3f;  ///< m
constexpr float kStandOff = 0.3f;         ///< m from the spot back to the camera, which is its near clip
constexpr int kDepthMapSize = 128;
constexpr float kSeamPadding = 4;  ///< texels

/// False for a size of 0, and for whatever a broken record or a peer may hold that is no pose at all.
bool CanProject(const CommandContainer& request) {
  // The rotation need not have length 1, since Aim normalises it, but a length of 0 has no
  // direction to normalise.
  const float turn = glm::length(request.SpotRotation);
  const Vec3 numbers(request.Decal_Size, request.Angle_in_Degrees, turn);
  return request.Decal && IsFinite(request.SpotPosition) && IsFinite(numbers) && request.Decal_Size > 1e-4f && turn > 0;
}

// Paint reads the old texture and stores the new one through this, so both go by the same choice
// of material.
MaterialPtr PaintOf(const PaintableTexture& target, const PaintOptions& options) {
  return options.Edit_As_SharedMaterial ? target.meshRenderer->SharedMaterial(target.targetMaterialIdx)
                                        : target.TargetMaterial();
}

// Paint and MakeStamp use the renderer, its mesh and its material without further checks, so a
// target that lacks one has to be dropped here.
bool TakesPaint(const PaintableTexture* target, const PaintOptions& options) {
  if (!target || !target->meshRenderer || !target->meshRenderer->SharedMesh()) return false;
  if (IgnoreDecalPaint::IgnoreArray().contains(target->meshRenderer.Id())) return false;
  const MaterialPtr paint = target->meshRenderer->SharedMaterial(target->targetMaterialIdx);
  return paint && paint->HasProperty(options.Shader_Property_Name);
}

/// The nearest object that has all the targets under it; none without a target.
GameObject* CommonAncestor(const PaintController::Targets& targets) {
  GameObject* ancestor = nullptr;
  for (const auto& target : targets) {
    if (!target) continue;
    // The search starts at the first live target and only climbs, so targets that are already
    // covered stay covered.
    if (!ancestor) ancestor = &target->Object();
    while (!target->Object().IsUnder(*ancestor) && ancestor->Parent()) ancestor = ancestor->Parent();
  }
  return ancestor;
}

}  // namespace

// Unsuitable targets are dropped one by one, whereas a missing picture or an unusable pose drops
// the whole request.
void PaintController::CreateInternal(const CommandContainer& request) {
  Log::Info("PaintController - CreateInternal");
  std::vector<PaintableTexture*> targets;
  for (const auto& target : request.PaintableTextures) {
    if (TakesPaint(target.Get(), request)) targets.push_back(target.Get());
  }
  if (targets.empty() || !CanProject(request)) return;

  // A shared texture is painted once for all targets, without the view test below. Otherwise each
  // target in view gets a Paint call, and so a texture, of its own.
  if (isSharedDecal) {
    Log::Info("isSharedDecal = {}", isSharedDecal);
    return Paint(request, targets);
  }
  // The frustum follows from the camera's pose and size, so aiming has to come first.
  Aim(request);
  const Frustum planes = newcam->GetFrustum();
  for (PaintableTexture* target : targets) {
    if (!planes.Intersects(target->meshRenderer->WorldBounds())) continue;
    Log::Info("localMaterials = {}", target->SharedMaterials().size());
    Paint(request, {target});
  }
}

void PaintController::ClearInternal(const Targets& paintableTextures) {
  Log::Info("PaintController - ClearInternal");
  for (const auto& target : paintableTextures) {
    const MaterialPtr paint = target ? target->TargetMaterial() : nullptr;
    if (!paint) continue;
    const auto old = std::dynamic_pointer_cast<PaintTexture>(paint->GetTexture(Shader_Property_Name));
    // This reference keeps the texture alive after its material lets go, so that TextureOver can
    // hand it out again in the same run. Targets that share a texture add it once.
    if (old && std::ranges::count(wiped, old) == 0) wiped.push_back(old);
    paint->SetTexture(Shader_Property_Name, defaultTexture);
  }
}

// The roll is multiplied on the right, so the camera turns about its own viewing axis and the spot
// stays in the middle of the window. The camera stands 0.3 m behind the spot whatever the decal's
// size.
void PaintController::Aim(const CommandContainer& request) {
  const Quat rotation = glm::normalize(request.SpotRotation);
  Dec->SetPose(request.SpotPosition - rotation * kForward * kStandOff,
               rotation * Euler(0, 0, request.Angle_in_Degrees));
  newcam->orthographicSize = kHalfSizePerUnit * request.Decal_Size;
}

void PaintController::Paint(const CommandContainer& request, const std::vector<PaintableTexture*>& targets) {
  TexturePtr source = PaintOf(*targets.front(), request)->GetTexture(Shader_Property_Name);
  // With no texture to paint over, a blank one supplies the size for TextureOver.
  if (!source) source = std::make_shared<BlankTexture>(newWidth, newHeight);

  std::shared_ptr<RenderTexture> result;
  if (isClearWorks) {
    // Nothing is drawn yet: the stamp joins the texture's list, and DrawRepaints draws it after
    // the last request. The texture is listed in `touched` once, however many decals it receives.
    const auto texture = TextureOver(source);
    texture->Add(MakeStamp(request, targets, *texture));
    if (std::ranges::count(touched, texture) == 0) touched.push_back(texture);
    result = texture;
  } else {
    const auto texture = TextureOver(std::make_shared<BlankTexture>(source->Width(), source->Height()));
    const StampPtr stamp = MakeStamp(request, targets, *texture);
    GameObject& quad = QuadRenderer->Object();
    QuadRenderer->SharedMaterial()->SetMainTexture(source);
    quad.SetLayer(request.ReservedLayer);
    // The camera sees 0.3 m times the size to either side of its centre, so a size of 2 needs a
    // scale of 1.2 to fill the view.
    quad.SetLocalScale({Vec2(2 * kHalfSizePerUnit * request.Decal_Size), 1});
    quad.SetActive(true);
    Draw(*stamp, texture, std::nullopt);
    quad.SetActive(false);
    // The hidden quad would otherwise keep the old texture alive.
    QuadRenderer->SharedMaterial()->SetMainTexture(nullptr);
    result = texture;
  }
  for (const PaintableTexture* target : targets) PaintOf(*target, request)->SetTexture(Shader_Property_Name, result);
  // RT is a weak reference, so it does not add to the use count that TextureOver tests.
  RT = result;
}

std::shared_ptr<PaintTexture> PaintController::TextureOver(const TexturePtr& source) {
  // A texture that already takes paint is returned as it is, so further decals pile up in it.
  auto texture = std::dynamic_pointer_cast<PaintTexture>(source);
  if (isSharedDecal) Log::Info(texture ? "继承RT" : "新建RT");
  if (texture) return texture;

  RenderTextureDescriptor descriptor = tempRT;
  descriptor.width = isSharedDecal ? newWidth : source->Width();
  descriptor.height = isSharedDecal ? newHeight : source->Height();
  // One that has just been wiped off its last material is as good as new, and has most of the work in it already.
  const auto spare = std::ranges::find_if(wiped, [&](const auto& each) {
    // A count of 1 means that `wiped` alone still holds the texture: no material shows it and
    // `touched` does not list it. Without isClearWorks, Paint needs an empty target, so nothing is
    // reused.
    return isClearWorks && each.use_count() == 1 && each->Suits(descriptor, *source);
  });
  if (spare == wiped.end()) return std::make_shared<PaintTexture>(descriptor, source);
  texture = *spare;
  wiped.erase(spare);
  // Wipe empties the list of wanted stamps but leaves the pixels and the record of what was
  // painted, which Recall and TakeRepaints compare against.
  texture->Wipe();
  return texture;
}

StampPtr PaintController::MakeStamp(const CommandContainer& request, const std::vector<PaintableTexture*>& targets,
                                    const PaintTexture& texture) {
  std::vector<Stamp::Surface> surfaces;
  for (const PaintableTexture* target : targets) {
    surfaces.push_back(
        {target->meshRenderer.Id(), target->meshRenderer->SharedMesh()->Version(), target->Object().LocalToWorld()});
  }
  // Asked before any geometry is built, so a repeated request on surfaces that have not moved
  // costs neither a patch nor a depth render.
  if (StampPtr known = texture.Recall(request, surfaces)) return known;

  Aim(request);
  Patch patch;
  for (const PaintableTexture* target : targets) {
    // Padding is in UV units: 4 texels of a texture 2048 wide come to about 0.002.
    patch.Add(target->meshRenderer->SharedMesh(), target->targetMaterialIdx,
              Dec->WorldToLocal() * target->Object().LocalToWorld(), newcam->orthographicSize, request.is_TwoSided,
              kSeamPadding / texture.Width());
  }
  // The ancestor is taken over all the request's targets, not just those painted here, so that the
  // others can still hide parts of these. An empty patch needs no depth map but still becomes a
  // stamp, which Recall can find next time.
  GameObject* subject =
      request.is_TwoSided || patch.triangles.indices.empty() ? nullptr : CommonAncestor(request.PaintableTextures);
  return std::make_shared<Stamp>(Stamp{request, std::move(surfaces), Mesh::Create(std::move(patch.triangles)),
                                       patch.tiles, subject ? RenderDepthMap(*subject) : nullptr});
}

std::shared_ptr<RenderTexture> PaintController::RenderDepthMap(GameObject& subject) {
  const Mat4 projection = newcam->GetView().viewProjection;
  // Targets painted one after another by the same request share the view and the subject, so the
  // first one renders the map and the rest reuse it.
  if (projection == LastMatrix && subject.Id() == lastDepthSubject) return depthTexture;
  LastMatrix = projection;
  lastDepthSubject = subject.Id();

  // A new texture each time, because earlier stamps hold on to their own maps and may be drawn
  // again later.
  depthTexture = RenderTexture::Create({kDepthMapSize, kDepthMapSize, RenderFormat::Depth});
  // Only the car shades itself: scenery or another car near the origin would give each scene a different decal.
  newcam->onlyUnder = subject;
  newcam->cullingMask = kAllLayers;
  newcam->replacementMaterial = depthMaterial;
  newcam->targetTexture = depthTexture;
  newcam->Render();
  // Left in place, this would also replace the patch's material in the next Draw.
  newcam->replacementMaterial = nullptr;
  newcam->targetTexture = nullptr;
  return depthTexture;
}

void PaintController::Draw(const Stamp& stamp, const std::shared_ptr<RenderTexture>& texture,
                           const std::optional<PixelRect>& area) {
  const CommandContainer& request = stamp.request;
  // A stamp may be drawn long after it was made, when the camera has been aimed for other
  // requests, so it is aimed again from the stamp's own request.
  Aim(request);
  Material& material = GetMaterial(request.is_TwoSided);
  // The second part of _DepthScale is the width of a depth texel in metres: at a size of 1 it is
  // 0.6 / 128, about 0.0047.
  material.SetTexture("_Dec", request.Decal)
      .SetMainColor(request.Decal_Color.WithAlpha(request.Decal_Color.a * request.Normalized_Alpha))
      .SetFloat("_DeepAngle", request.Normalized_Deep_Alpha)
      .SetVector("_UVPosition", request.UVPosition)
      .SetFloat("_Flip", request.spotScale == kOne ? 0 : 1)
      .SetTexture("_ShadowMapTex", stamp.depthMap)
      .SetTexture("_FalloffTex", ug)
      .SetVector("_DepthScale",
                 {newcam->farClip - newcam->nearClip, 2 * newcam->orthographicSize / kDepthMapSize, 0, 0});
  // Assigned on every draw, also when empty, because the material is shared and would keep the
  // area of the previous one.
  material.state.scissor = area;

  GameObject& patch = patchRenderer->Object();
  patchRenderer->SetMesh(stamp.mesh);
  patch.SetLayer(request.ReservedLayer);
  patch.SetActive(true);
  // Limits the view to the projector's own children: the patch, and the quad while Paint has it
  // switched on.
  newcam->onlyUnder = Dec;
  newcam->cullingMask = LayerBit(request.ReservedLayer);
  newcam->targetTexture = texture;
  newcam->Render();
  newcam->targetTexture = nullptr;
  patch.SetActive(false);
}

void PaintController::DrawRepaints(const std::shared_ptr<PaintTexture>& texture) {
  for (const auto& [area, stamps] : texture->TakeRepaints()) {
    // Without an area the stamps simply go on top of what is there. With one, the background comes
    // back first, and the scissor in Draw keeps the stamps from blending a second time outside it.
    if (area) texture->RestoreBackground(*area);
    for (const StampPtr& stamp : stamps) Draw(*stamp, texture, area);
  }
}

}  // namespace carbox
