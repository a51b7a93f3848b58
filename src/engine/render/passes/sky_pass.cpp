/*
 * Draws the sky over the full view with one of four programs, chosen by whether there are clouds
 * and stars. `RehearseSky` has to pick the program, state and textures just as `DrawSky` does, or
 * it would prepare a different draw.
 */
#include "engine/render/passes/sky_pass.h"

#include "engine/core/time.h"
#include "engine/render/gpu/gpu.h"
#include "engine/render/passes/sky_maps.h"

namespace carbox {
namespace {

constexpr float kSunRadius = 1.7f;  ///< degrees; larger than life, as players expect
constexpr float kMoonRadius = 1.9f;

// A unit ray is inside the disc when 1 minus its dot product with the direction is below `w`,
// about 0.00044 for a radius of 1.7 degrees.
Vec4 Disc(Vec3 direction, float radius) { return {Normalized(direction), 1 - std::cos(radius * kDegToRad)}; }

gpu::Program& SkyProgram(bool clouds, bool stars) {
  static std::optional<gpu::Program> programs[2][2];
  auto& program = programs[clouds][stars];
  if (!program) {
    const std::string defines = std::string(clouds ? "#define CLOUDS\n" : "") + (stars ? "#define STARS\n" : "");
    program.emplace("sky", defines + gpu::LoadShaderSource("sky"), std::vector<std::string>{"uCloudMap"});
  }
  return *program;
}

/// Behind everything, and no nearer than it.
constexpr DrawState kSkyState{.blend = BlendMode::Opaque, .depthTest = true};

}  // namespace

void DrawSky(const Frame& frame, const Camera& camera) {
  const Atmosphere& sky = frame.atmosphere;
  const bool clouds = sky.cloudCover > 0;
  gpu::Program& program = SkyProgram(clouds, sky.stars > 0);

  const float halfHeight = std::tan(camera.ShownFieldOfView() * kDegToRad / 2);
  // Scales the corners of the view to the camera's opening, then turns them into the world: 60
  // degrees at 16:9 sends (1, 1, 1) to (1.03, 0.58, 1) before the turn.
  program.Set("uClipToRay", Trs(kZero, frame.view.rotation, {halfHeight * camera.Aspect(), halfHeight, 1}));
  program.Set("uSunDisc", Disc(sky.sunDirection == kZero ? Vec3(frame.uniforms.toSun) : sky.sunDirection, kSunRadius));
  program.Set("uSunColor", sky.sunColor);
  program.Set("uMoonDisc", Disc(sky.moonDirection, kMoonRadius));
  // The pattern tiles, so whole turns can go; dropping them in doubles keeps the motion smooth
  // after a long run.
  const Vec2 drift(glm::fract(glm::dvec2(sky.cloudDrift) * Time::Now()));
  program.Set("uClouds", Vec4(drift, sky.cloudCover, sky.stars));
  program.Set("uCloudColor", sky.cloudColor);
  program.Set("uCloudShade", sky.cloudShade);
  Texture* textures[] = {clouds ? &CloudMap() : nullptr};
  gpu::DrawFullView(program, kSkyState, textures);
}

void RehearseSky(const Atmosphere& sky) {
  const bool clouds = sky.cloudCover > 0;
  Texture* textures[] = {clouds ? &CloudMap() : nullptr};
  gpu::DrawFullView(SkyProgram(clouds, sky.stars > 0), kSkyState, textures);
}

}  // namespace carbox
