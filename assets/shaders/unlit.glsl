// Vertex colour x main colour x texture, whatever the light: signs, markers, glows, smoke and skid marks.
#include "scene.glsl"

uniform vec4 _MainColor;  // = 1 1 1 1
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;  // = 1 1 0 0
uniform float _Cutoff;     // = 0 optional
uniform float _NightOnly;  // = 0
uniform float _Daylight;   // = 0
uniform float _Fog;        // = 1

VARYING vec4 vColor;
#ifdef HAS_MainTex
VARYING vec2 vUv;
#endif

#ifdef VERTEX
void main() {
  gl_Position = uViewProjection * vec4(WorldPosition(), 1.0);
  vColor = aColor * _MainColor;
  vColor.rgb *= mix(vec3(1.0), sqrt(uSkyAmbient.rgb + uSunLight.rgb * 0.6), _Daylight);
  vColor.a *= mix(1.0, uToSun.w, _NightOnly);
#ifdef HAS_MainTex
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
}
#else
void main() {
  vec4 color = vColor;
#ifdef HAS_MainTex
  color *= texture(_MainTex, vUv);
#endif
#ifdef HAS_Cutoff
  if (color.a < _Cutoff) discard;
#endif
  float fog = FogAmount() * _Fog;
#ifdef ADDITIVE
  oColor = vec4(color.rgb, color.a * (1.0 - fog));
#else
  oColor = vec4(mix(color.rgb, uFogColor.rgb, fog), color.a);
#endif
#ifndef BLENDED
  oColor.a = 1.0;
#endif
}
#endif
