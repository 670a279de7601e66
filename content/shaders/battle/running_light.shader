// A glowing line along the quad, with pulses that run along it.
#include "shaders/colour"

uniform vec4 _Color;
uniform float _Speed;

vec4 Shade() {
    float across = abs(vUv.y - 0.5) * 2.0;
    float pulse = 0.65 + 0.35 * sin((vUv.x * 5.0 + uTime * _Speed * 2.0) * 6.28318);
    vec4 core = vec4(smoothstep(0.18, 0.06, across) * pulse);
    return Over(core, Tinted(vec4((1.0 - across) * (1.0 - across) * pulse), _Color));
}
