// Stretches a texture over the view.
VARYING vec2 vUv;

#ifdef VERTEX
layout(location = 0) in vec2 aPosition;

void main() {
  gl_Position = vec4(aPosition, 0.0, 1.0);
  vUv = aPosition * 0.5 + 0.5;
}
#else
uniform sampler2D uSource;
out vec4 oColor;

void main() { oColor = texture(uSource, vUv); }
#endif
