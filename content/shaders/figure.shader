#include "shaders/colour"

uniform vec4 _Color;
uniform float _saturation;  // how much colour is taken away: 1 is grey

vec4 Shade() { return Tinted(Saturate(MainPicture(), 1.0 - _saturation), _Color); }
