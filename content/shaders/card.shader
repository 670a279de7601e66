// A card face: picture, frame, rarity gems and range mark. vUv spans the whole card; each half shows its share.
#include "shaders/colour"

uniform sampler2D _CardPic, _CardOut, _Gems, _RangeMark;
uniform sampler2D _Crest;                  // the gilding that a five-star card wears over its frame
uniform float _Level;                      // the rarity, as one of 0, 0.13, 0.22, 0.33, 0.44 and 0.59
uniform float _SwitchUPDown;               // 1 for a ranged creature
uniform float _SwitchUPDown2;              // 1 on the lower half, which carries the range mark instead of the gems
uniform float _Black;                      // brightness of the picture
uniform float _AllBlack;                   // brightness of everything
uniform float _saturationA, _saturationB;  // either at 0 makes it grey
uniform float _Alpha, _HideAlpha;          // _HideAlpha fades it out through _HideColor
uniform float _FiveStar;
uniform vec4 _ColorA;  // a light wash over the frame
uniform vec4 _ColorB;  // the light that the frame casts inwards
uniform vec4 _ColorC;  // tint of the gems or the range mark
uniform vec4 _HideColor, _Color, _SetColor;

// Places are in the units of art/card/_parts/frame.svg: x from -100 to 100, y downwards from 0 to 290.
vec2 Within(vec2 place, vec2 centre, float size) { return (place - centre) / vec2(size, -size) + 0.5; }

vec4 Picture(vec2 place) {
    vec3 colour = Sample(_CardPic, Alive(Within(place, vec2(0.0, 96.0), 184.0), _FiveStar)).rgb * _Black;
    colour += _ColorB.rgb * 0.25 * smoothstep(76.0, 90.0, abs(place.x));
    return vec4(colour, 1.0) * InSquare((place - vec2(-92.0, 8.0)) / vec2(184.0, 274.0));
}

vec4 Gems(vec2 place) {
    float rarity = dot(step(vec4(0.06, 0.17, 0.27, 0.38), vec4(_Level)), vec4(1.0)) + step(0.5, _Level);
    vec2 row = Within(place, vec2(7.0 - 7.0 * rarity, 9.5), 14.0);
    vec2 toSheet = vec2(0.2, 1.0);
    vec2 uv = vec2(rarity - 1.0 + fract(row.x), row.y) * toSheet;
    vec4 gem = textureGrad(_Gems, uv, dFdx(row) * toSheet, dFdy(row) * toSheet);
    return gem * InSquare(row / vec2(max(rarity, 0.001), 1.0));
}

vec4 RangeMark(vec2 place) {
    vec2 uv = Within(place, vec2(-47.0, 272.0), 26.0);
    return Sample(_RangeMark, uv) * InSquare(uv) * _SwitchUPDown;
}

vec4 Shade() {
    vec2 place = vec2(vUv.x * 200.0 - 100.0, (1.0 - vUv.y) * 290.0);
    vec4 frame = Sample(_CardOut, vUv) * vec4(mix(vec3(1.0), _ColorA.rgb, 0.12), 1.0);
    frame = Over(Sample(_Crest, vUv) * step(0.5, _FiveStar), frame);
    vec4 mark = _SwitchUPDown2 > 0.5 ? RangeMark(place) : Gems(place);
    vec4 face = Over(Tinted(mark, _ColorC), Over(frame, Picture(place)));
    face.rgb = (face.rgb + Gleam() * _FiveStar * face.a * _Black) * _AllBlack;
    face = Tinted(Saturate(face, _saturationA * _saturationB), _Color * _SetColor);
    face.rgb = mix(face.rgb, _HideColor.rgb * face.a, _HideAlpha);
    return face * _Alpha * (1.0 - _HideAlpha);
}
