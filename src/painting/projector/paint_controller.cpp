/*
 * Queues decal requests, sets up the hidden projector on first use and drains the queue late in
 * the frame. Each request carries its own copy of the options, so changing them between two calls
 * leaves earlier requests alone. RunQueue handles requests in order; where targets keep their
 * colour, this merely records stamps on paint textures, and the drawing follows once the queue is
 * through. A wipe and repaint in the same frame can therefore cost no more than the difference
 * between the two.
 */
#include "painting/projector/paint_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/shader.h"
#include "foundation/math/math_util.h"
#include "painting/decals/paintable_texture.h"
#include "painting/projector/clone_mirror.h"

namespace carbox {
namespace {

// Depth testing is off, so draw order alone decides what lies on top: the quad with the old
// picture has to come before the patch that is blended over it.
constexpr int kQuadSortingOrder = -11111;

PaintController::Targets TargetsUnder(GameObject& root) {
  const auto found = root.GetAllInChildren<PaintableTexture>();
  return {found.begin(), found.end()};
}

/// Rises from nothing, where a decal only grazes a surface and would smear, to all of it.
TexturePtr FalloffTexture() {
  // The ramp is 0 up to 0.06 and 1 from 0.2 on; at 0.13, halfway between, it is 0.5.
  const auto shade = [](Vec2 uv) { return Color::Gray(SmoothStep(InverseLerp(0.06f, 0.2f, uv.x))); };
  return Texture::Create(Bitmap::Generate(128, 1, shade), Sampling::Sprite());
}

MeshRenderer& AddHiddenRenderer(GameObject& object, MeshPtr mesh, MaterialPtr material) {
  material->SetBlend(BlendMode::Premultiplied);
  material->state.cull = CullMode::None;
  material->state.depthTest = false;
  object.SetActive(false);
  return object.Add<MeshRenderer>(std::move(mesh), std::move(material));
}

}  // namespace

void PaintController::OnDestroy() {
  if (Dec) DestroyNow(*Dec);
}

void PaintController::Create(GameObject& target, Vec3 SpotPosition, Quat SpotRotation, Vec3 spotScale,
                             TexturePtr Decal) {
  Log::Info("Create 1 = {}", target.Name());
  Create(TargetsUnder(target), SpotPosition, SpotRotation, spotScale, std::move(Decal));
}

void PaintController::Create(Targets textures, Vec3 SpotPosition, Quat SpotRotation, Vec3 spotScale, TexturePtr Decal) {
  Log::Info("Create 2 = {} targets", textures.size());
  Detect();
  CmdStack.push_back({Options(), std::move(textures), SpotPosition, SpotRotation, spotScale, std::move(Decal)});
  // Mirrored takes and returns its request by value, so growing the queue cannot spoil what it
  // reads. The reflection is queued right after its original and is painted over it where they
  // meet.
  if (mirror && cloneMirror) CmdStack.push_back(Mirrored(CmdStack.back()));
}

CommandContainer PaintController::Mirrored(CommandContainer request) const {
  Mat4 positions(1), directions(1);
  cloneMirror->Transform(positions, directions);
  request.SpotPosition = TransformPoint(positions, request.SpotPosition);
  // A reflection is not a rotation, so only the forward direction is reflected and a new rotation
  // is built from it. Roll held in SpotRotation is lost here; the separate angle carries over,
  // negated.
  request.SpotRotation = LookRotation(Normalized(TransformVector(directions, request.SpotRotation * kForward)));
  request.Angle_in_Degrees = -MathUtil::WrapDegrees(request.Angle_in_Degrees);
  request.spotScale = request.spotScale == kOne ? kFlippedSpotScale : kOne;
  return request;
}

void PaintController::Clear(GameObject* target) {
  // Queued rather than done at once, so that a Clear followed by Create calls wipes first and then
  // repaints.
  if (target) CmdStack.push_back({Options(), TargetsUnder(*target), kZero, kIdentity, kOne, nullptr, true});
}

void PaintController::Detect() {
  if (Dec) return;
  Dec = GameObject::Create("Decal Service");
  KeepAcrossScenes(*Dec);
  Dec->Add<PaintCameraHandler>();
  newcam = Dec->Add<Camera>();
  newcam->SetEnabled(false);
  newcam->orthographic = true;
  newcam->fixedAspect = 1;
  newcam->clear = CameraClear::DepthOnly;
  newcam->fixedLighting = FixedLighting{};

  ug = FalloffTexture();
  tempRT = {.format = RenderFormat::Color, .sampling = {.wrap = TextureWrap::Repeat}};
  PC = &Shader::Find("decal_projection");
  PCTwoSides = &Shader::Find("decal_projection_two_sides");
  workMaterial = std::make_shared<Material>(PC->Name());
  depthMaterial = std::make_shared<Material>("depth");

  patchRenderer = AddHiddenRenderer(Dec->AddChild("DecalPaint Patch"), nullptr, workMaterial);
  QuadRenderer =
      AddHiddenRenderer(Dec->AddChild("DecalPaint Quad Renderer", kForward), Mesh::Quad(), Material::Unlit());
  QuadRenderer->sortingOrder = kQuadSortingOrder;
  isClearWorks = isClearWork();
}

// Fills a 2 by 2 target with four different pixels, renders an empty view over it with the
// depth-only clear and reads it back. A single changed channel makes the answer false.
bool PaintController::isClearWork() {
  constexpr Pixel kProbe[] = {{139, 33, 251, 39}, {11, 60, 189, 0}, {0, 210, 230, 99}, {55, 11, 13, 77}};
  Bitmap written(2, 2);
  std::ranges::copy(kProbe, written.Pixels().begin());
  const auto target = RenderTexture::Create({2, 2, RenderFormat::Color});
  target->CopyFrom(*Texture::Create(written, {.smooth = false, .mipmaps = false}));

  newcam->cullingMask = 0;  // the car stands at the origin, right in its view
  newcam->targetTexture = target;
  newcam->Render();
  newcam->targetTexture = nullptr;
  return toTexture2D(*target)->Pixels() == written;
}

Material& PaintController::GetMaterial(bool TwoSides) {
  workMaterial->SetShader(TwoSides ? *PCTwoSides : *PC);
  return *workMaterial;
}

void PaintController::RunQueue() {
  if (CmdStack.empty() || !Dec) return;
  Log::Info("PaintCameraHandler: {} requests", CmdStack.size());
  // The queue is emptied before the loop, so a request added meanwhile waits for the next run and
  // does not disturb the iteration.
  for (const CommandContainer& request : std::exchange(CmdStack, {})) {
    if (request.isClearAll) {
      ClearInternal(request.PaintableTextures);
    } else {
      // Copies just the PaintOptions part onto the painter, where a following clear reads
      // Shader_Property_Name. The painter keeps these options afterwards.
      Options() = request;
      CreateInternal(request);
    }
  }
  for (const auto& texture : std::exchange(touched, {})) DrawRepaints(texture);
  // Wiped textures that no request took up again are let go here.
  wiped.clear();
}

void PaintCameraHandler::LateUpdate() {
  if (PaintController* painter = PaintController::Instance()) painter->RunQueue();
}

}  // namespace carbox
