#pragma once

namespace carbox {

class Camera;
class RenderTexture;

/// Draws what `camera` sees into its area of `target`: shadows, opaque things from near to far, the sky, then
/// transparent things from far to near.
void DrawCamera(const Camera& camera, RenderTexture& target);

}  // namespace carbox
