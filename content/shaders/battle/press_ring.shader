#include "shaders/colour"

uniform vec4 _Color;
uniform float _Value;  // the share that is filled, clockwise from the top

vec4 Shade() {
    float share = fract(atan(vUv.x - 0.5, vUv.y - 0.5) / 6.28318);
    vec4 fill = Tinted(vec4(InDisc(0.475) - InDisc(0.405)), _Color) * step(share, _Value);
    return Over(fill, vec4(0.0, 0.0, 0.0, 0.55) * (InDisc(0.49) - InDisc(0.39)));
}
