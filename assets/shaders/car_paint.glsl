// A coloured base, a wrap and decals under a clear coat that mirrors the sky.
#include "scene.glsl"

uniform vec4 _MainColor;  // = 1 1 1 1
uniform sampler2D _DiffuseTex;
uniform sampler2D _DecalTex;
uniform float _ClearCoat;  // = 1
uniform float _Roughness;  // = 0
uniform float _Metallic;   // = 0
uniform float _Chrome;     // = 0 optional
uniform float _Pearl;      // = 0 optional
uniform float _Carbon;     // = 0 optional

VARYING vec3 vColor;
VARYING vec3 vNormal;
VARYING vec3 vPosition;
#ifdef HAS_DecalTex
VARYING vec2 vUv;
#endif
#if defined(HAS_DiffuseTex) || defined(HAS_Carbon)
#define PATTERNED
VARYING vec2 vPelt;
#endif
#ifdef SHADOWS
VARYING vec3 vShadow;
#endif

#ifdef VERTEX
uniform mat4 uPatternMatrix;

// Spreads the body out flat like a pelt, so that a wrap runs across panels without a seam: u from tail to nose, v from
// the right sill over the roof to the left one. `p` spans -1..1 across and along the car and 0..1 upwards.
vec2 Pelt(vec3 p) {
  float drop = 1.0 - p.y;
  float side = clamp(p.x / 0.82, -1.0, 1.0);  // a flank counts as the very side, however it bulges or tucks under
  float end = clamp(p.z / 0.93, -1.0, 1.0);
  float end3 = end * end * end;
  return 0.5 + 0.5 * vec2(0.78 * p.z + 0.24 * drop * end3 * end3 * end,
                          -0.1 * p.x - 0.31 * side - 0.62 * drop * side * side * side);
}

void main() {
  vPosition = WorldPosition();
  vNormal = WorldNormal();
  vColor = aColor.rgb;
  gl_Position = uViewProjection * vec4(vPosition, 1.0);
#ifdef HAS_DecalTex
  vUv = aUv;
#endif
#ifdef PATTERNED
  vPelt = Pelt((uPatternMatrix * vec4(aPosition, 1.0)).xyz);
#endif
#ifdef SHADOWS
  vShadow = ShadowCoord(vPosition, vNormal);
#endif
}
#else
#ifdef HAS_Carbon
// A twill weave that fades to its mean before it can shimmer.
float Weave() {
  vec2 cell = vPelt * vec2(480.0, 330.0);
  float twill = abs(fract((cell.x + floor(cell.y)) * 0.25) * 2.0 - 1.0);
  return mix(twill, 0.5, clamp(fwidth(cell.x + cell.y) * 0.7 - 0.3, 0.0, 1.0));
}
#endif

void main() {
  vec3 normal = normalize(vNormal);
  vec3 view = normalize(vPosition - uEye.xyz);
  float facing = abs(dot(view, normal));
  vec3 ray = reflect(view, normal);

  vec3 base = _MainColor.rgb;
  float bare = 1.0;  // how much of the finish shows past the decals
#ifdef HAS_Carbon
  base = mix(base, (base * 0.16 + 0.11) * (0.35 + 1.3 * Weave()), _Carbon);
#endif
#ifdef HAS_DiffuseTex
  vec4 wrap = texture(_DiffuseTex, vPelt, kSharpen);
  base = mix(base, wrap.rgb, wrap.a);
#endif
#ifdef HAS_Pearl
  vec3 shifted = mix(base.brg, base.gbr, facing) * 0.75 + vec3(0.34, 0.2, 0.38) - facing * vec3(0.3, 0.0, 0.05);
  base = mix(base + 0.06, shifted, _Pearl * (1.0 - facing * facing));
#endif
#ifdef HAS_DecalTex
  vec4 decal = texture(_DecalTex, vUv, 2.0 * kSharpen);  // premultiplied
  base = base * (1.0 - decal.a) + decal.rgb;
  bare -= decal.a;
#endif
  base *= vColor;

  vec3 sun = uSunLight.rgb;
#ifdef SHADOWS
  sun *= Sunlit(vShadow);
#endif
  vec3 light = Ambient(normal) + sun * SunFacing(normal);
#ifdef LOCAL_LIGHTS
  light += LocalLights(vPosition, normal);
#endif
  vec3 mirrored = Reflection(ray, _Roughness);
  float toSun = dot(ray, uToSun.xyz);

  // Metal flakes are bright face on and dark at the edges, and spread the sun into a wide tinted bloom.
  vec3 diffuse = sqrt(light);
  float brightness = dot(mirrored, vec3(0.3, 0.4, 0.3));
  vec3 flakes = diffuse * (0.22 + 0.55 * facing) + brightness * 0.5 + sun * (0.8 * Lobe(toSun, 5.0));
  // Even plain paint follows its surroundings a little, which draws the horizon along a flank in the car's own colour.
  vec3 plain = diffuse * (0.72 + 0.16 * facing) + brightness * 0.2;
  vec3 color = base * mix(plain, flakes, _Metallic * bare);
#ifdef HAS_Chrome
  vec3 plating = mix(vec3(brightness), mirrored, min(base.r, min(base.g, base.b)));
  color = mix(color, (base + 0.06) * (plating * 1.15 + diffuse * 0.2), _Chrome * bare);
#endif

  // The coat adds in linear light, which keeps the colour deep where the reflection is dim.
  float coat = _ClearCoat * (0.04 + 0.5 * Fresnel(facing)) * max(vColor.g, vColor.r);
  color = sqrt(mix(color * color, mirrored * mirrored * 1.5, coat));
  float polish = 1.0 - _Roughness;
  color += sun * (Lobe(toSun, 5.0 + 400.0 * polish * polish * polish) * (0.12 + polish * polish) * _ClearCoat);
  oColor = vec4(mix(color, uFogColor.rgb, FogAmount()), 1.0);
}
#endif
