// A piece of the story map. The opacity of _Color says how brightly it is lit (0.25 is full light), and its hue washes it.
#include "shaders/colour"

uniform vec4 _Color;

vec4 Shade() {
    float light = clamp(_Color.a * 4.0, 0.0, 1.0);
    vec3 hue = _Color.rgb / max(_Color.a, 0.001);
    vec4 picture = Saturate(MainPicture(), 0.2 + 0.8 * light);
    return vec4(picture.rgb * mix(vec3(1.0), hue, 0.3) * light * 1.1, picture.a);
}
