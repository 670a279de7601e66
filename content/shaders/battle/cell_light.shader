#include "shaders/colour"

uniform vec4 _Color;
uniform float _EffectAlpha;  // its strength; 4 is full
uniform float _OutPower;     // below 1 it spreads

vec4 Shade() { return Tinted(vec4(pow(MainPicture().a, _OutPower) * min(_EffectAlpha / 4.0, 1.0)), _Color); }
