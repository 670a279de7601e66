uniform float _Speed;

vec4 Shade() { return MainPicture() * (0.6 + 0.4 * sin(uTime * _Speed)); }
