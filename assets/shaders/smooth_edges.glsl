// Copies the scene to the screen, blurring along jagged edges: far cheaper than multisampling without a GPU.
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
void main() { gl_Position = vec4(aPosition.xy, 0.0, 1.0); }
#else
uniform sampler2D uScene;
uniform vec2 uLastTexel;
out vec4 oColor;

vec3 At(vec2 offset) { return texelFetch(uScene, ivec2(clamp(gl_FragCoord.xy + offset, vec2(0.0), uLastTexel)), 0).rgb; }
float Luma(vec3 color) { return color.r * 0.4 + color.g * 0.6; }

void main() {
  vec3 centre = At(vec2(0.0));
  vec3 west = At(vec2(-1.0, 0.0)), east = At(vec2(1.0, 0.0));
  vec3 south = At(vec2(0.0, -1.0)), north = At(vec2(0.0, 1.0));
  // A stair step differs from its neighbours along both axes; a straight edge along only one, and stays crisp.
  float across = abs(Luma(west) - Luma(east));
  float up = abs(Luma(south) - Luma(north));
  float stair = clamp(min(across, up) * 12.0, 0.0, 1.0);
  oColor = vec4(mix(centre, (west + east + south + north) * 0.25, stair * 0.7), 1.0);
}
#endif
