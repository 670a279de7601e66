#include "shaders/colour"

uniform sampler2D _Shape;
uniform float _saturationB;

vec4 Shade() { return Saturate(MainPicture(), _saturationB) * Sample(_Shape, vUv).a; }
