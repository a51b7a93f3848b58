/*
 * Renders a subject alone into a bitmap, with a temporary camera placed so that the subject fills
 * the frame. `Outline` gives the vertices in the camera's axes, `FramingPosition` finds the
 * camera's place in those axes, and `RenderPicture` turns that place back into the world.
 * `PictureOf` wraps this in a texture that builds its model only when drawn.
 */
#include "engine/render/picture.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace carbox {
namespace {

constexpr int kSupersampling = 2;

/// Every vertex under `subject`, turned into the camera's axes.
std::vector<Vec3> Outline(GameObject& subject, Quat toCamera) {
  std::vector<Vec3> points;
  for (MeshRenderer* renderer : subject.GetAllInChildren<MeshRenderer>()) {
    if (!renderer->Enabled() || !renderer->SharedMesh()) continue;
    const Mat4 matrix = Trs(kZero, toCamera) * renderer->Object().LocalToWorld();
    for (Vec3 position : renderer->SharedMesh()->Data().positions) points.push_back(TransformPoint(matrix, position));
  }
  return points;
}

/// The nearest place, in the camera's axes, from which all of `points` lie within `slope` of straight ahead.
Vec3 FramingPosition(const std::vector<Vec3>& points, Vec2 slope) {
  Vec2 low(kInfinity), high(-kInfinity);
  for (Vec3 point : points) {
    low = glm::min(low, Vec2(point) + slope * point.z);
    high = glm::max(high, Vec2(point) - slope * point.z);
  }
  // Each side of the view gives one limit, and opposite sides meet at this depth. Points at x = -1
  // and 1 with z = 0 and a slope of 0.5 give -2. The smaller depth is further back, so both axes
  // fit.
  const Vec2 depth = (low - high) / (2.f * slope);
  return {(low + high) / 2.f, std::min(depth.x, depth.y)};
}

}  // namespace

Bitmap RenderPicture(GameObject& subject, const PictureSettings& settings) {
  const Quat rotation = Euler(settings.pitch, settings.yaw, 0);
  const std::vector<Vec3> outline = Outline(subject, Inverse(rotation));
  // Without vertices the framing would work with infinities.
  if (outline.empty()) return Bitmap(settings.width, settings.height, settings.background);

  GameObject& rig = GameObject::Create("Picture camera");
  Camera& camera = rig.Add<Camera>();
  camera.SetEnabled(false);
  camera.targetTexture = RenderTexture::Create({settings.width * kSupersampling, settings.height * kSupersampling});
  camera.fieldOfView = settings.fieldOfView;
  camera.clear = CameraClear::Color;
  camera.backgroundColor = settings.background * settings.background.a;
  camera.onlyUnder = subject;
  // The direction to the sun turns with the camera, so the light falls alike at any pitch and yaw.
  camera.fixedLighting = FixedLighting{settings.atmosphere, rotation * Vec3(-0.45f, 0.75f, -0.5f)};
  const float slope = std::tan(settings.fieldOfView * kDegToRad / 2) * settings.fill;
  rig.SetPose(rotation * FramingPosition(outline, Vec2(camera.Aspect(), 1) * slope), rotation);
  const float distance = Distance(rig.Position(), VisibleBounds(subject).Center());
  // Both planes follow the distance, so subjects of any size keep the same depth ratio of 80.
  camera.nearClip = distance / 20;
  camera.farClip = distance * 4;
  camera.Render();

  Bitmap picture = camera.targetTexture->ReadPixels();
  camera.targetTexture = nullptr;
  DestroyNow(rig);
  picture.Unpremultiply();
  picture = picture.Resized(settings.width, settings.height);
  picture.BleedColors();
  return picture;
}

TexturePtr PictureOf(Prefab::Builder build, const PictureSettings& settings) {
  // Holds copies of the builder and settings, because drawing may happen after the caller's own
  // are gone.
  const auto draw = [build = std::move(build), settings] {
    GameObject& model = GameObject::Build("Picture model", nullptr, build);
    Bitmap picture = RenderPicture(model, settings);
    DestroyNow(model);
    return picture;
  };
  return Texture::Lazy(settings.width, settings.height, draw, Sampling::Clamped());
}

}  // namespace carbox
