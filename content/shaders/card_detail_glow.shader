// A card's glow whose fringe has an opacity of its own.
#include "shaders/colour"

uniform vec4 _InColor, _OutColor;
uniform float _EffectAlpha;

vec4 Shade() {
    float density = MainPicture().a;
    vec4 light = Tinted(vec4(density), mix(_OutColor, _InColor, sqrt(density)));
    return light * mix(_EffectAlpha, 1.0, density) * (0.85 + 0.15 * sin(uTime * 3.0));
}
