// A jet of water that thins as _uvDynCorrect counts up to 24.
uniform float _Alpha, _uvDynCorrect;

vec4 Shade() {
    float width = 1.0 - _uvDynCorrect / 26.0;
    return Sample(_MainTexture, vec2((vUv.x - 0.5) / width + 0.5, vUv.y)) * _Alpha;
}
