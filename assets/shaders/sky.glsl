// The graded sky with its sun, moon, clouds and stars. Drawn last, over the whole view, where nothing else is.
#include "scene.glsl"

VARYING vec3 vRay;

#ifdef VERTEX
uniform mat4 uClipToRay;

void main() {
  gl_Position = vec4(aPosition.xy, 1.0, 1.0);
  vRay = (uClipToRay * gl_Position).xyz;
}
#else
uniform vec4 uSunDisc;  // xyz: direction; w: 1 - cos(radius)
uniform vec4 uSunColor;
uniform vec4 uMoonDisc;
uniform vec4 uClouds;  // xy: drift; z: cover; w: brightness of the stars
uniform vec4 uCloudColor;
uniform vec4 uCloudShade;
uniform sampler2D uCloudMap;  // r: density; g: density a little towards the light

float Disc(vec3 ray, vec4 disc) { return clamp((dot(ray, disc.xyz) - 1.0 + disc.w) * 6.0 / disc.w, 0.0, 1.0); }

float Stars(vec3 ray) {
  vec2 grid = ray.xz / (1.0 + abs(ray.y)) * 90.0;
  vec3 random = fract(floor(grid).xyx * vec3(0.1031, 0.1030, 0.0973));
  random += dot(random, random.yxz + 33.33);
  random = fract((random.xxy + random.yzz) * random.zyx);
  vec2 offset = fract(grid) - 0.2 - 0.6 * random.xy;
  return max(1.0 - dot(offset, offset) * 70.0, 0.0) * max(random.z * 5.0 - 3.9, 0.0);
}

void main() {
  vec3 ray = normalize(vRay);
  float toSun = dot(ray, uSunDisc.xyz);
  vec3 color = SkyGradient(ray.y - 0.02);
  color += uSunColor.rgb * (0.16 * Lobe(toSun, 5.0) + 0.35 * Lobe(toSun, 90.0) + 1.5 * Disc(ray, uSunDisc));
#ifdef STARS
  float toMoon = dot(ray, uMoonDisc.xyz);
  color += uClouds.w * (Stars(ray) + vec3(0.86, 0.9, 1.0) * (Disc(ray, uMoonDisc) + 0.14 * Lobe(toMoon, 120.0)));
#endif
#ifdef CLOUDS
  vec2 density = textureLod(uCloudMap, ray.xz / (abs(ray.y) + 0.22) * 0.17 + uClouds.xy, 0.0).rg;
  float depth = density.r - 1.0 + uClouds.z;
  float shade = clamp(depth * 1.1 + (density.g - density.r) * 3.5 + 0.1, 0.0, 1.0);
  vec3 cloud = mix(uCloudColor.rgb, uCloudShade.rgb, shade) + uSunColor.rgb * (0.2 * Lobe(toSun, 12.0));
  color = mix(color, cloud, smoothstep(0.0, 0.16, depth) * clamp(ray.y * 6.0, 0.0, 1.0) * uCloudColor.a);
#endif
  // Distant ground fades into the fog, so the sky must meet the horizon in the same colour.
  float haze = clamp(1.0 - ray.y * 11.0, 0.0, 1.0);
  oColor = vec4(mix(color, uFogColor.rgb, haze * haze), 1.0);
}
#endif
