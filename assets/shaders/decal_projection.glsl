// Paints a decal into a mesh's texture: each triangle is drawn at its UVs, and takes what the camera would throw on it.
// The mesh is given in the camera's space. The output is premultiplied.
#include "scene.glsl"

uniform vec4 _MainColor;  // = 1 1 1 1
uniform sampler2D _Dec;
uniform vec4 _UVPosition;  // = 0 0 1 1
uniform float _Flip;       // = 0
uniform float _DeepAngle;  // = 1
uniform sampler2D _FalloffTex;
uniform sampler2D _ShadowMapTex;
uniform vec4 _DepthScale;  // = 1 1 0 0 (the metres that depth 1 and one texel of the depth map stand for)

VARYING vec3 vWindow;  // 0..1 across the camera's view and along its depth
VARYING float vFacing;

#ifdef VERTEX
void main() {
  gl_Position = vec4(aUv * 2.0 - 1.0, 0.0, 1.0);
  vWindow = (uViewProjection * vec4(WorldPosition(), 1.0)).xyz * 0.5 + 0.5;
  vFacing = -aNormal.z;
}
#else
// Trim this close above the paint does not shade it; the coarse depth map would leave a ragged gap around each handle.
const float kRelief = 0.12;

void main() {
  vec2 uv = vec2(mix(vWindow.x, 1.0 - vWindow.x, _Flip), vWindow.y);
  vec4 decal = texture(_Dec, _UVPosition.xy + uv * _UVPosition.zw) * _MainColor;
  vec2 inside = step(abs(vWindow.xy - 0.5), vec2(0.5));
  decal.a *= inside.x * inside.y * step(0.0, vWindow.z);
#ifndef TWO_SIDES
  float behind = (vWindow.z - textureLod(_ShadowMapTex, vWindow.xy, 0.0).r) * _DepthScale.x;
  float allowed = kRelief + 2.0 * _DepthScale.y / max(vFacing, 0.1);
  decal.a *= step(behind, allowed) * textureLod(_FalloffTex, vec2(vFacing - 0.5 * (1.0 - _DeepAngle), 0.5), 0.0).r;
#endif
  oColor = vec4(decal.rgb * decal.a, decal.a);
}
#endif
