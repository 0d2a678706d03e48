// Averages a disc of texels, taken along a golden-angle spiral.
uniform float _Intensity;

const int kTaps = 32;
const float kGoldenAngle = 2.399963;
const float kWidestRadius = 0.03;  // as a share of the texture's width

void main() {
    vec2 size = vec2(textureSize(uTexture, 0));
    vec2 reach = _Intensity * kWidestRadius * vec2(1.0, size.x / size.y);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < kTaps; ++i) {
        float angle = float(i) * kGoldenAngle;
        sum += texture(uTexture, vUv + reach * sqrt((float(i) + 0.5) / float(kTaps)) * vec2(cos(angle), sin(angle)));
    }
    fragColor = sum / float(kTaps) * vColor;
}
