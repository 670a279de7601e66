// The main picture, repeated along a quad of any length and flowing toward its top.
vec4 Shade() {
    vec2 alongX = dFdx(vUv), alongY = dFdy(vUv);
    float repeats = length(vec2(alongX.x, alongY.x)) / max(length(vec2(alongX.y, alongY.y)), 1e-6) * 1.5;
    vec2 stretch = vec2(1.0, repeats);
    vec2 uv = vec2(vUv.x, fract(vUv.y * repeats - uTime * 2.5));
    return textureGrad(_MainTexture, uv, alongX * stretch, alongY * stretch) * smoothstep(0.0, 0.2, vUv.y) * smoothstep(1.0, 0.9, vUv.y);
}
