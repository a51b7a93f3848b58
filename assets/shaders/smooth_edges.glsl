// Copies the scene to the screen, blurring along jagged edges: far cheaper than multisampling without a GPU.
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
void main() { gl_Position = vec4(aPosition.xy, 0.0, 1.0); }
#else
uniform sampler2D uScene;  // nearest texel, clamped to the edge
uniform vec2 uLastTexel;
out vec4 oColor;

float Luma(vec3 color) { return color.r * 0.4 + color.g * 0.6; }

void main() {
  // Reading at texel centres through the sampler, which clamps at the edges itself, costs the rasteriser less than
  // fetching texels by number.
  vec2 uv = gl_FragCoord.xy / (uLastTexel + 1.0);
  vec3 centre = texture(uScene, uv).rgb;
  vec3 west = textureOffset(uScene, uv, ivec2(-1, 0)).rgb, east = textureOffset(uScene, uv, ivec2(1, 0)).rgb;
  vec3 south = textureOffset(uScene, uv, ivec2(0, -1)).rgb, north = textureOffset(uScene, uv, ivec2(0, 1)).rgb;
  // A stair step differs from its neighbours along both axes; a straight edge along only one, and stays crisp.
  float across = abs(Luma(west) - Luma(east));
  float up = abs(Luma(south) - Luma(north));
  float stair = clamp(min(across, up) * 12.0, 0.0, 1.0);
  oColor = vec4(mix(centre, (west + east + south + north) * 0.25, stair * 0.7), 1.0);
}
#endif
