// A glassy band with bright rails and chevrons, clear enough to show bullets. It ends at the receptors.
uniform vec4 _Body, _Rail;
uniform float _ReceptorHeight;
in float vHeight;

void main() {
    float side = abs(vUv.x), pixel = fwidth(vUv.x);
    float rail = smoothstep(0.92 - pixel, 0.92, side);
    float chevron = fract(vUv.y + side * 0.25);
    float body = 0.2 + 0.2 * side * side + 0.16 * chevron * (1.0 - smoothstep(0.97, 1.0, chevron));
    float cover = (1.0 - smoothstep(1.0 - pixel, 1.0, side)) * smoothstep(-0.2, 0.0, vHeight - _ReceptorHeight);
    fragColor = mix(_Body * body, _Rail, rail) * cover * vColor;
}
