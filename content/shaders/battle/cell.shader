#include "shaders/colour"

uniform vec4 _GridColor;

vec4 Shade() { return Tinted(MainPicture(), _GridColor); }
