// Scan lines that slip sideways, colours that come apart, and a picture that loses its vertical hold.
uniform float _ScanLineJitter, _ColorDrift, _VerticalJump;

float Noise(float seed) { return fract(fract(seed * 0.1031) * (fract(seed * 0.0973) * 437.58 + 33.33)); }

void main() {
    float time = mod(uTime, 16.0);
    float slip = Noise(floor(vUv.y * 240.0) + floor(time * 30.0) * 57.0) * 2.0 - 1.0;
    slip *= step(1.0 - _ScanLineJitter * 1.2, abs(slip)) * (0.002 + 0.05 * pow(_ScanLineJitter, 3.0));
    vec2 uv = vec2(vUv.x + slip, mix(vUv.y, fract(vUv.y + time * 2.0), _VerticalJump));
    float drift = (abs(fract(vUv.y + time * 7.0) - 0.5) * 4.0 - 1.0) * _ColorDrift * 0.04;
    vec4 picture = texture(uTexture, uv);
    fragColor = vec4(picture.r, texture(uTexture, uv + vec2(drift, 0.0)).g, picture.b, 1.0);
}
