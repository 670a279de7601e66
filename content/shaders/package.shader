// The foil wrapper of a card package, shaded as if it bulged.
#include "shaders/colour"

uniform sampler2D _PackagePic;
uniform float _Animated;  // 1: it floats, and light runs over it
uniform float _ToLevel;   // burns out to white light as this falls from 1 to 0
uniform float _Alpha;

vec4 Shade() {
    vec2 uv = (vUv - 0.5) * 1.04 + 0.5;
    uv.y += _Animated * 0.012 * sin(uTime * 1.6);
    vec4 foil = Sample(_PackagePic, uv) * InSquare(uv);
    float bulge = sin(uv.x * 3.1416) * smoothstep(0.5, 0.36, abs(uv.y - 0.5));
    foil.rgb *= 0.82 + 0.26 * bulge;
    foil.rgb += Gleam() * mix(0.25, 1.0, _Animated) * foil.a;
    foil.rgb = mix(vec3(1.0, 0.85, 0.5) * foil.a, foil.rgb, _ToLevel * _ToLevel);
    return foil * vec4(vec3(sqrt(_Alpha)), _Alpha);  // what is left of it shines
}
