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
  // Four bilinear taps between texels soften the image as polished stone does, and hide its coarser pixels.
  vec2 uv = vClip.xy / vClip.w * 0.5 + 0.5;
  vec2 texel = 0.75 / vec2(textureSize(_MirrorTex, 0));
  vec3 mirrored = 0.25 * (texture(_MirrorTex, uv + texel).rgb + texture(_MirrorTex, uv - texel).rgb +
                          texture(_MirrorTex, uv + vec2(texel.x, -texel.y)).rgb +
                          texture(_MirrorTex, uv - vec2(texel.x, -texel.y)).rgb);
  oColor = vec4(mix(mirrored, vColor.rgb, vColor.a), 1.0);
}
#endif
