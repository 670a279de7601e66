// One cell of the 4 by 4 glyph atlas in two colours.
uniform float _OffsetX, _OffsetY, _Alpha;
uniform vec4 _InColor, _OutColor;

vec4 Shade() {
    vec4 glyph = Sample(_MainTexture, vUv * 0.25 + vec2(_OffsetX, _OffsetY));
    return vec4(_InColor.rgb * glyph.r + _OutColor.rgb * (glyph.a - glyph.r), glyph.a) * _Alpha;
}
