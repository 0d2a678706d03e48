// Blocks of the picture fetched from the wrong place, the worst of them with their channels swapped.
uniform float _Intensity;

vec3 Noise(vec3 seed) {
    seed = fract(seed * vec3(0.1031, 0.1030, 0.0973));
    seed += dot(seed, seed.yxz + 33.33);
    return fract((seed.xxy + seed.yxx) * seed.zyx);
}

void main() {
    vec3 block = Noise(vec3(floor(vUv * vec2(6.0, 40.0)), floor(mod(uTime, 16.0) * 12.0)));
    float torn = step(block.z, _Intensity * 0.6);
    vec3 picture = texture(uTexture, vUv + (block.xy - 0.5) * torn * vec2(0.3, 0.08)).rgb;
    fragColor = vec4(mix(picture, picture.brg * 1.2, step(block.z, _Intensity * 0.2)), 1.0);
}
