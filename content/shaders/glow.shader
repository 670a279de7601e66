// A pulsing light in the shape of the main picture: _InColor where it is dense, _OutColor at its fringe.
#include "shaders/colour"

uniform vec4 _InColor, _OutColor;
uniform float _Alpha;

vec4 Shade() {
    float density = MainPicture().a;
    return Tinted(vec4(density), mix(_OutColor, _InColor, density)) * _Alpha * (0.82 + 0.18 * sin(uTime * 4.0));
}
