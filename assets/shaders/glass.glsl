// Tinted glass that mirrors the sky, most of all at a glancing angle. The output is premultiplied.
#include "scene.glsl"

uniform vec4 _MainColor;  // = 0.05 0.08 0.11 0.6
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;     // = 1 1 0 0
uniform float _Reflectivity;  // = 1

VARYING vec4 vColor;
VARYING vec3 vNormal;
VARYING vec3 vView;
#ifdef HAS_MainTex
VARYING vec2 vUv;
#endif

#ifdef VERTEX
void main() {
  vec3 position = WorldPosition();
  gl_Position = uViewProjection * vec4(position, 1.0);
  vNormal = WorldNormal();
  vView = position - uEye.xyz;
  vColor = aColor * _MainColor;
  vColor.rgb *= sqrt(Ambient(vNormal) + uSunLight.rgb * 0.5) * vColor.a;
#ifdef HAS_MainTex
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
}
#else
void main() {
  vec3 normal = normalize(vNormal);
  vec3 view = normalize(vView);
  vec3 ray = reflect(view, normal);
  float facing = -dot(view, normal);
  // From the inside a pane hardly reflects, so that a driver sees the road.
  float outside = facing > 0.0 ? _Reflectivity : 0.1;
  float mirror = outside * (0.2 + 0.6 * Fresnel(abs(facing)));
  vec4 color = mix(vColor, vec4(Reflection(ray, 0.0), 1.0), mirror);
  color.rgb += uSunLight.rgb * (outside * Lobe(dot(ray, uToSun.xyz), 500.0));
#ifdef HAS_MainTex
  vec4 marks = texture(_MainTex, vUv);  // cracks, frost or print on the pane
  color = mix(color, vec4(marks.rgb * sqrt(uSkyAmbient.rgb + uSunLight.rgb * 0.5), 1.0), marks.a);
#endif
  oColor = vec4(mix(color.rgb, uFogColor.rgb * color.a, FogAmount()), color.a);
}
#endif
