// A story background. As _Visible falls it sinks into black, from the edges inwards.
uniform float _Visible;

vec4 Shade() {
    float light = clamp(_Visible * 1.7 - length(vUv - 0.5), 0.0, 1.0);
    return vec4(MainPicture().rgb * light, 1.0);
}
