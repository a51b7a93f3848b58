// The everyday surface: vertex colour x main colour x texture, lit per vertex unless shadows or lamps fall on it.
// Keywords: _EMISSION; _EMISSION_FROM_ALPHA (where the main texture is transparent it glows, which saves a lookup);
// _EMISSION_TINTED (it glows in its own colours).
#include "scene.glsl"

uniform vec4 _MainColor;  // = 1 1 1 1
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;     // = 1 1 0 0
uniform float _Cutoff;        // = 0 optional
uniform float _Gloss;         // = 0 optional
uniform float _Metallic;      // = 0
uniform vec4 _EmissionColor;  // = 0 0 0 1
uniform sampler2D _EmissionMap;
uniform float _NightOnly;  // = 0 optional

#if defined(_EMISSION) && (!defined(HAS_NightOnly) || defined(NIGHT))
#define GLOWS
#endif
#if defined(HAS_MainTex) || (defined(GLOWS) && defined(HAS_EmissionMap))
#define TEXTURED
VARYING vec2 vUv;
#endif
#if defined(SHADOWS) || defined(LOCAL_LIGHTS)
#define PIXEL_LIT
VARYING vec4 vLight;  // ambient, and how squarely the sun strikes
#endif
VARYING vec4 vColor;
#if defined(GLOWS) && defined(_EMISSION_TINTED)
VARYING vec3 vAlbedo;
#endif
#ifdef HAS_Gloss
VARYING vec3 vSheen;
#endif
#ifdef SHADOWS
VARYING vec3 vShadow;
#endif
#ifdef LOCAL_LIGHTS
VARYING vec3 vPosition;
VARYING vec3 vNormal;
#endif

#ifdef VERTEX
void main() {
  vec3 position = WorldPosition();
  vec3 normal = WorldNormal();
  gl_Position = uViewProjection * vec4(position, 1.0);
  vColor = aColor * _MainColor;
#if defined(GLOWS) && defined(_EMISSION_TINTED)
  vAlbedo = vColor.rgb;
#endif
#ifdef TEXTURED
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
#ifdef HAS_Gloss
  vec3 view = normalize(position - uEye.xyz);
  vec3 ray = reflect(view, normal);
  vec3 mirrored = Surroundings(ray, SkyGradient(ray.y) + uGleam.rgb * 0.3, 1.5 - _Gloss) +
                  uSunLight.rgb * Lobe(dot(ray, uToSun.xyz), 4.0 + 12.0 * _Gloss);
  vSheen = mirrored * mix(vec3(_Gloss * (0.08 + 0.5 * Fresnel(-dot(view, normal)))), vColor.rgb * 0.7, _Metallic);
  vColor.rgb *= 1.0 - 0.55 * _Metallic;
#endif
#ifdef PIXEL_LIT
  vLight = vec4(Ambient(normal), SunFacing(normal));
#else
  vColor.rgb *= sqrt(Ambient(normal) + uSunLight.rgb * SunFacing(normal));
#endif
#ifdef SHADOWS
  vShadow = ShadowCoord(position, normal);
#endif
#ifdef LOCAL_LIGHTS
  vPosition = position;
  vNormal = normal;
#endif
}
#else
void main() {
  vec4 color = vColor;
#ifdef HAS_MainTex
  vec4 texel = texture(_MainTex, vUv, kSharpen);
#ifdef _EMISSION_FROM_ALPHA
  color.rgb *= texel.rgb;
#else
  color *= texel;
#endif
#endif
#ifdef HAS_Cutoff
  if (color.a < _Cutoff) discard;
#endif

#ifdef PIXEL_LIT
  float sun = vLight.a;
#ifdef SHADOWS
  sun *= Sunlit(vShadow);
#endif
  vec3 light = vLight.rgb + uSunLight.rgb * sun;
#ifdef LOCAL_LIGHTS
  light += LocalLights(vPosition, vNormal);
#endif
  color.rgb *= sqrt(light);
#endif
#ifdef HAS_Gloss
  color.rgb += vSheen;
#endif

#ifdef GLOWS
  vec3 glow = _EmissionColor.rgb * mix(1.0, uToSun.w, _NightOnly);
#ifdef HAS_EmissionMap
  glow *= texture(_EmissionMap, vUv, kSharpen).rgb;
#elif defined(_EMISSION_FROM_ALPHA) && defined(HAS_MainTex)
  glow *= 1.0 - texel.a;
#endif
#ifdef _EMISSION_TINTED
  glow *= vAlbedo;
#ifdef HAS_MainTex
  glow *= texel.rgb;
#endif
#endif
  color.rgb += glow;
#endif
  oColor = vec4(mix(color.rgb, uFogColor.rgb, FogAmount()), color.a);
#ifndef BLENDED
  oColor.a = 1.0;
#endif
}
#endif
