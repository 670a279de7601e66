// Helpers for other shaders. Colours are premultiplied by their opacity.

// 1 keeps the colour, 0 makes it grey.
vec4 Saturate(vec4 colour, float saturation) {
    float grey = dot(colour.rgb, vec3(0.299, 0.587, 0.114));
    return vec4(mix(vec3(grey), colour.rgb, saturation), colour.a);
}

vec4 Tinted(vec4 colour, vec4 tint) { return colour * vec4(tint.rgb, 1.0) * tint.a; }

vec4 Over(vec4 top, vec4 below) { return top + below * (1.0 - top.a); }

// 1 within the unit square, 0 outside.
float InSquare(vec2 uv) { return step(max(abs(uv.x - 0.5), abs(uv.y - 0.5)), 0.5); }

// 1 within a disc about the centre of the quad, with a smooth edge; a radius of 0.5 touches the quad's sides.
float InDisc(float radius) {
    float reach = length(vUv - 0.5);
    return clamp((radius - reach) / fwidth(reach), 0.0, 1.0);
}

// A band of golden light that crosses the quad every few seconds.
vec3 Gleam() {
    float band = vUv.x * 0.6 - vUv.y - (mod(uTime * 0.8, 3.4) - 1.4);
    return vec3(0.5, 0.42, 0.24) * smoothstep(0.16, 0.0, abs(band));
}

// The picture coordinate of a five-star card, which breathes slowly.
vec2 Alive(vec2 uv, float amount) { return 0.5 + (uv - 0.5) * (1.0 - amount * 0.025 * (1.0 + sin(uTime * 1.3))); }
