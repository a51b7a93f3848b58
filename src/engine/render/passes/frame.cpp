/*
 * Gathers the light that one camera draws in and packs it for the shaders. The constructor takes
 * the view first, then either the camera's fixed lighting or the brightest directional light and
 * the local lights whose reach meets the frustum, and fills `uniforms` from these. Nothing reaches
 * GL until `Upload`, which writes to one buffer shared by all frames, so a frame has to upload
 * after any other and before its own draws.
 */
#include "engine/render/passes/frame.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/gpu/context.h"
#include "engine/render/gpu/handle.h"
#include "engine/render/render_list.h"

namespace carbox {
namespace {

/// A sun of intensity 1 and the default ambient together make a surface just about its own colour.
constexpr float kSunScale = 0.85f;
/// Shader time wraps, to keep its precision.
constexpr double kTimePeriod = 3600;

// Squaring stands in for decoding a gamma of 2, so a stored 0.5 becomes 0.25; alpha is dropped.
Vec3 Linear(const Color& color) { return Vec3(ToVec4(color) * ToVec4(color)); }
float Brightness(const Light& light) { return Dot(Linear(light.color), kOne) * light.intensity; }

LocalLight Describe(const Light& light) {
  const Vec3 position = light.Object().Position();
  LocalLight local{.place = {position, 1 / Square(light.range)},
                   .color = {Linear(light.color) * light.intensity, 1},
                   .reach = Bounds::Around(position, Vec3(2 * light.range)),
                   .strength = Brightness(light) * light.range};
  if (light.type != LightType::Spot) return local;

  // The clamp keeps the half angle below 90 degrees and the divisor below above zero. For a unit
  // direction leaving the light, its dot product with `axis` plus `color.w` is 0 at the half angle
  // and 1 at 0.4 of it: a spot angle of 60 gives a steepness of about 8.9 and a `color.w` of about
  // -7.7.
  const float halfAngle = Clamp(light.spotAngle, 1, 170) * kDegToRad / 2;
  const float steepness = 1 / (std::cos(halfAngle * 0.4f) - std::cos(halfAngle));
  local.color.w = -std::cos(halfAngle) * steepness;
  local.axis = {light.Object().Forward() * steepness, 0};
  const float spread = std::sin(halfAngle) * light.range;
  local.reach = Bounds{{-spread, -spread, 0}, {spread, spread, light.range}}.Transformed(
      Trs(position, light.Object().Rotation()));
  return local;
}

}  // namespace

void FrameUniforms::Upload() const {
  static gpu::Handle buffer;
  if (!buffer) buffer = gpu::Handle(gpu::Handle::Kind::Buffer);
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer.Name());
  glBufferData(GL_UNIFORM_BUFFER, sizeof *this, this, GL_STREAM_DRAW);
}

Frame::Frame(const Camera& camera) : view(camera.GetView()), frustum(Frustum::Of(view.viewProjection)) {
  Vec3 toSun = kUp, sunLight;
  if (const auto& fixed = camera.fixedLighting) {
    atmosphere = fixed->atmosphere;
    toSun = Normalized(fixed->toSun);
    sunLight = Linear(fixed->sunColor);
  } else {
    atmosphere = Environment::Current();
    const Light* sun = nullptr;
    for (const Light* light : Shared<RenderList>().lights) {
      if (Brightness(*light) <= 0) continue;
      if (light->type == LightType::Directional) {
        // On a tie the light listed first stays the sun.
        if (!sun || Brightness(*light) > Brightness(*sun)) sun = light;
      } else if (const LocalLight local = Describe(*light); light->range > 0 && frustum.Intersects(local.reach)) {
        localLights.push_back(local);
      }
    }
    if (sun) {
      toSun = -sun->Object().Forward();
      sunLight = Linear(sun->color) * sun->intensity;
      if (sun->shadows != LightShadows::None && !camera.replacementMaterial && !camera.orthographic) shadowSun = sun;
    }
  }

  // The two fog terms make a line that is 0 at the start and 1 at the end: fog from 20 to 120
  // gives 0.01 and -0.2, hence 0.5 at 70. The lower limit of 1 keeps the rate finite when start
  // and end meet.
  const float fogRate =
      atmosphere.fog && !camera.orthographic ? 1 / std::max(atmosphere.fogEnd - atmosphere.fogStart, 1.f) : 0;
  const bool studio = atmosphere.reflections == Reflections::Studio;
  uniforms = {.viewProjection = view.viewProjection,
              .eye = {view.eye, std::fmod(Time::Now(), kTimePeriod)},
              .toSun = {toSun, atmosphere.night},
              .sunLight = {sunLight * kSunScale, shadowSun ? shadowSun->shadowStrength : 0},
              .skyAmbient = {Linear(atmosphere.skyAmbient), 0},
              .groundAmbient = {Linear(atmosphere.groundAmbient), 0},
              .fogColor = ToVec4(atmosphere.fogColor),
              .fog = {fogRate, -atmosphere.fogStart * fogRate, 0, 0},
              .zenith = ToVec4(atmosphere.zenith),
              .horizon = ToVec4(atmosphere.horizon),
              .ground = ToVec4(atmosphere.ground),
              .gleam = studio ? Vec4(1.5f) : ToVec4(atmosphere.cloudColor * 0.5f)};
}

}  // namespace carbox
