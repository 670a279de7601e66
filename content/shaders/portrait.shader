#include "shaders/colour"

uniform float _Saturation;  // 1 is full colour

vec4 Shade() { return Saturate(MainPicture(), _Saturation); }
