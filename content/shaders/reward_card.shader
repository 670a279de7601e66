// A card's picture, with a shine that grows with its rarity.
#include "shaders/colour"

uniform float _StarLevel;  // from 0 to 2

vec4 Shade() {
    vec4 picture = MainPicture();
    return vec4(picture.rgb + Gleam() * _StarLevel * 0.6 * picture.a, picture.a);
}
