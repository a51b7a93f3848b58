// What every shader of the 3D scene shares: the frame's camera and light, and the functions built on them.
//
// Colours are authored and output in display (gamma) space. Light adds up in linear space, with squaring standing in
// for the sRGB curve, so a lit surface is albedo * sqrt(light) and the root can be taken per vertex.

layout(std140) uniform Frame {  // mirrors FrameUniforms
  mat4 uViewProjection;
  mat4 uShadowMatrix;
  vec4 uEye;            // xyz: camera position; w: seconds
  vec4 uToSun;          // xyz: unit vector; w: night level
  vec4 uSunLight;       // rgb: linear; a: shadow strength
  vec4 uSkyAmbient;     // linear
  vec4 uGroundAmbient;  // linear
  vec4 uFogColor;
  vec4 uFog;            // fog = depth * x + y; z: how far shadow receivers lean out along their normal
  vec4 uZenith;
  vec4 uHorizon;
  vec4 uGround;
  vec4 uGleam;          // colour of the clouds or studio lamps seen in reflections
};

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;

vec3 WorldPosition() { return (uModel * vec4(aPosition, 1.0)).xyz; }
vec3 WorldNormal() { return normalize(uNormalMatrix * aNormal); }
vec3 ShadowCoord(vec3 position, vec3 normal) { return (uShadowMatrix * vec4(position + normal * uFog.z, 1.0)).xyz; }
#endif

vec3 Ambient(vec3 normal) { return mix(uGroundAmbient.rgb, uSkyAmbient.rgb, normal.y * 0.5 + 0.5); }
float SunFacing(vec3 normal) { return max(dot(normal, uToSun.xyz), 0.0); }

float Fresnel(float facing) {
  float edge = 1.0 - clamp(facing, 0.0, 1.0);
  return edge * edge * edge * (0.3 + 0.7 * edge);
}

// A cheap stand-in for pow(cosine, sharpness).
float Lobe(float cosine, float sharpness) {
  float lobe = max(1.0 - (1.0 - cosine) * sharpness * 0.25, 0.0);
  lobe *= lobe;
  return lobe * lobe;
}

// The sky and the ground as a mirror sees them; `blur` widens the horizon line.
vec3 Surroundings(vec3 ray, vec3 sky, float blur) {
  vec3 ground = uGround.rgb * (0.45 - 0.7 * ray.y);
  return mix(ground, sky, clamp(ray.y / blur + 0.5, 0.0, 1.0));
}
vec3 SkyGradient(float height) { return mix(uHorizon.rgb, uZenith.rgb, sqrt(max(height, 0.0))); }

#ifdef FRAGMENT
out vec4 oColor;

// A mipmap bias. Without anisotropic filtering, whatever is seen at a slant would blur too early.
const float kSharpen = -0.6;

float FogAmount() {
  float fog = clamp(uFog.x / gl_FragCoord.w + uFog.y, 0.0, 1.0);
  return fog * (2.0 - fog) * fog;
}

// r: skyline, g: clouds or studio lamps; the upper half of the world, projected stereographically.
uniform sampler2D uReflectionMap;

vec3 Reflection(vec3 ray, float roughness) {
  vec2 detail = textureLod(uReflectionMap, ray.xz / (2.0 + 2.0 * abs(ray.y)) + 0.5, 0.0).rg * (1.0 - roughness);
  vec3 sky = mix(SkyGradient(ray.y), uGround.rgb * 0.7, detail.r) + uGleam.rgb * detail.g;
  return Surroundings(ray, sky, 0.04 + roughness * 1.6);
}

#ifdef SHADOWS
uniform sampler2DShadow uShadowMap;

float Sunlit(vec3 coord) {
  vec2 fromCentre = coord.xy * 2.0 - 1.0;
  float inside = clamp(5.0 - 5.0 * dot(fromCentre, fromCentre), 0.0, 1.0);
  return 1.0 - (1.0 - texture(uShadowMap, coord)) * inside * uSunLight.a;
}
#endif

#ifdef LOCAL_LIGHTS
// Three vectors a light: position and 1/range²; linear colour and cone offset; axis scaled by the cone's steepness.
uniform vec4 uLights[3 * LOCAL_LIGHTS];

vec3 LocalLight(vec4 place, vec4 color, vec3 axis, vec3 position, vec3 normal) {
  vec3 toLight = place.xyz - position;
  float distance2 = dot(toLight, toLight);
  toLight *= inversesqrt(distance2 + 1e-4);
  float falloff = max(1.0 - distance2 * place.w, 0.0);
  float cone = clamp(color.a - dot(toLight, axis), 0.0, 1.0);
  // Wrapped, so that headlights that graze the road still light it.
  float facing = clamp(dot(normal, toLight) * 0.75 + 0.25, 0.0, 1.0);
  return color.rgb * (falloff * falloff * cone * cone * facing);
}

vec3 LocalLights(vec3 position, vec3 normal) {
  vec3 light = LocalLight(uLights[0], uLights[1], uLights[2].xyz, position, normal) +
               LocalLight(uLights[3], uLights[4], uLights[5].xyz, position, normal);
#if LOCAL_LIGHTS > 2
  light += LocalLight(uLights[6], uLights[7], uLights[8].xyz, position, normal) +
           LocalLight(uLights[9], uLights[10], uLights[11].xyz, position, normal);
#endif
  return light;
}
#endif
#endif
