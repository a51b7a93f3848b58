// The interface: textured, tinted triangles in screen pixels.
VARYING vec2 uv;
VARYING vec4 tint;

#ifdef VERTEX
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
uniform vec2 screenSize;

void main() {
  uv = inUv;
  tint = inColor;
  gl_Position = vec4(inPosition / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D picture;
out vec4 outColor;

void main() {
#ifdef PLAIN
  outColor = tint;
#else
  outColor = texture(picture, uv) * tint;
#endif
}
#endif
