// Its tint goes from opaque black to clear grey and so is never bright; this makes up for that.
vec4 Shade() { return MainPicture() * 6.0; }
