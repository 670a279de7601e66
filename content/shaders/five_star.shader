// A five-star card's art in a slanted band, zoomed, shifted and flashed by its animator.
uniform float _Alpha, _Flash, _Glow, _PicTiling, _PicOffsetX, _PicOffsetY;
uniform vec4 _FlashColor;

vec4 Shade() {
    vec2 place = vUv - 0.5;
    vec3 art = Sample(_MainTexture, place * _PicTiling + 0.5 + vec2(_PicOffsetX, _PicOffsetY)).rgb;
    art = mix(art + art * art * _Glow * 0.35, _FlashColor.rgb, _Flash * _Flash * _FlashColor.a);
    float inside = 0.42 - abs(place.y - place.x * 0.16);
    art = mix(vec3(1.0, 0.82, 0.42), art, smoothstep(0.006, 0.01, inside));
    return vec4(art, 1.0) * smoothstep(0.0, 0.003, inside) * _Alpha;
}
