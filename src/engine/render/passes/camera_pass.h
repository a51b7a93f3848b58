#pragma once

#include <span>

namespace carbox {

class Camera;
class Material;
class RenderTexture;
struct Atmosphere;

/// Draws what `camera` sees into its area of `target`: shadows, opaque things from near to far, the sky, then
/// transparent things from far to near.
void DrawCamera(const Camera& camera, RenderTexture& target);

}  // namespace carbox

namespace carbox {

/// Makes GL compile, ahead of the frames that need them, the draws that parts with `materials` make in a scene of
/// `atmosphere` (in the sun's shadow too, with `shadows`) on a target with `samples` per pixel, by drawing nothing
/// with each into a small target of its own. A software rasteriser compiles a program for each new kind of draw, which
/// takes it tens of milliseconds when it has none of them stored from an earlier run.
void RehearseDraws(std::span<const Material* const> materials, const Atmosphere& atmosphere, bool shadows,
                   int samples);

}  // namespace carbox
