// A round flask. The texture offset moves the level of what is in it.
#include "shaders/colour"

vec4 Shade() { return MainPicture() * InDisc(0.5); }
