// Soft shafts of light that turn slowly about the centre, white to tint.
vec4 Shade() {
    vec2 place = vUv * 2.0 - 1.0;
    float angle = atan(place.y, place.x);
    float shafts = 0.5 + 0.3 * sin(angle * 11.0 + uTime * 0.9) + 0.2 * sin(angle * 7.0 - uTime * 0.6);
    float falloff = smoothstep(1.0, 0.0, length(place));
    return vec4(falloff * mix(shafts * shafts, 1.0, falloff * falloff * falloff));
}
