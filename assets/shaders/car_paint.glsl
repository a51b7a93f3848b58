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
  float z2 = p.z * p.z;
  return 0.5 + 0.5 * vec2(p.z * (0.78 + 0.24 * drop * z2 * z2 * z2), -p.x * (0.42 + 0.62 * drop * p.x * p.x));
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
  vec2 cell = vPelt * vec2(210.0, 150.0);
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
  base = mix(base, (base * 0.3 + 0.13) * (0.3 + 1.2 * Weave()), _Carbon);
#endif
#ifdef HAS_DiffuseTex
  vec4 wrap = texture(_DiffuseTex, vPelt);
  base = mix(base, wrap.rgb, wrap.a);
#endif
#ifdef HAS_Pearl
  vec3 shifted = mix(base.brg, base.gbr, facing) * 0.75 + vec3(0.34, 0.2, 0.38) - facing * vec3(0.3, 0.0, 0.05);
  base = mix(base + 0.06, shifted, _Pearl * (1.0 - facing * facing));
#endif
#ifdef HAS_DecalTex
  vec4 decal = texture(_DecalTex, vUv);  // premultiplied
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
  vec3 flakes = diffuse * (0.3 + 0.5 * facing) + mirrored * 0.4 + sun * (0.8 * Lobe(toSun, 5.0));
  vec3 color = base * mix(diffuse, flakes, _Metallic * bare);
#ifdef HAS_Chrome
  color = mix(color, (base * 0.85 + 0.2) * (mirrored * 1.05 + diffuse * 0.12), _Chrome * bare);
#endif

  // The coat adds in linear light, which keeps the colour deep where the reflection is dim.
  float coat = _ClearCoat * (0.07 + 0.6 * Fresnel(facing)) * max(vColor.g, vColor.r);
  color = sqrt(mix(color * color, mirrored * mirrored * 1.5, coat));
  float polish = 1.0 - _Roughness;
  color += sun * (Lobe(toSun, 5.0 + 400.0 * polish * polish * polish) * (0.12 + polish * polish) * _ClearCoat);
  oColor = vec4(mix(color, uFogColor.rgb, FogAmount()), 1.0);
}
#endif
