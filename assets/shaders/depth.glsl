// Depth alone, for shadow and projector maps.
#include "scene.glsl"

#ifdef VERTEX
void main() { gl_Position = uViewProjection * vec4(WorldPosition(), 1.0); }
#else
void main() { oColor = vec4(1.0); }
#endif
