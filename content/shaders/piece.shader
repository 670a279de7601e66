// The round picture of a creature on the board.
#include "shaders/colour"

uniform float _saturationA, _saturationB;  // either at 0 makes it grey
uniform float _saturation;
uniform float _Alpha;
uniform float _FiveStar;
uniform vec4 _Color, _SetColor;  // a hit sets both, so each gives half of the tint
uniform vec4 _EffectColor;       // the effect bench's hit tint

vec4 Shade() {
    vec4 picture = Sample(_MainTexture, Alive(vUv, _FiveStar));
    picture.rgb = picture.rgb * _EffectColor.rgb + Gleam() * _FiveStar;
    picture.rgb *= 1.0 - 0.45 * smoothstep(0.4, 0.5, length(vUv - 0.5));
    return Tinted(Saturate(picture, _saturation * _saturationA * _saturationB), (_Color + _SetColor) / 2.0) * _Alpha * InDisc(0.5);
}
