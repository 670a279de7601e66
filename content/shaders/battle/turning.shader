#include "shaders/colour"

uniform float _Speed;  // half turns a second

vec4 Shade() {
    float angle = -uTime * _Speed * 3.14159;
    vec2 turned = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * (vUv - 0.5);
    return Sample(_MainTexture, turned + 0.5) * InDisc(0.5);
}
