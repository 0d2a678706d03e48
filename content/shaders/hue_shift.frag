// Turns the picture's colours round the colour wheel by _HueShift degrees.
uniform float _HueShift;

void main() {
    const vec3 grey = vec3(0.57735);
    float angle = radians(_HueShift);
    vec4 texel = texture(uTexture, vUv);
    vec3 turned = mix(grey * dot(grey, texel.rgb), texel.rgb, cos(angle)) + cross(grey, texel.rgb) * sin(angle);
    fragColor = vec4(clamp(turned, 0.0, texel.a), texel.a) * vColor;
}
