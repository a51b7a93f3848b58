// The decal projection that goes right through a mesh.
#define TWO_SIDES
#include "decal_projection.glsl"
