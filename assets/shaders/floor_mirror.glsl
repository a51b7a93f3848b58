// A polished floor: its vertex colour laid over what it mirrors, which a camera with the same view drew beforehand.
// The colour's alpha is how much of the floor itself shows.
#include "scene.glsl"

uniform sampler2D _MirrorTex;

VARYING vec4 vColor;
VARYING vec4 vClip;

#ifdef VERTEX
void main() {
  gl_Position = uViewProjection * vec4(WorldPosition(), 1.0);
  vClip = gl_Position;
  vColor = aColor;
}
#else
void main() {
  // The image comes at a quarter of the screen's size, each texel the mean of four drawn, and one read between its
  // texels softens it further, as polished stone does, and hides its coarser pixels.
  vec3 mirrored = texture(_MirrorTex, vClip.xy / vClip.w * 0.5 + 0.5).rgb;
  oColor = vec4(mix(mirrored, vColor.rgb, vColor.a), 1.0);
}
#endif
