// Repeats a sprite _TexOffset.zw times, moved by _TexOffset.xy and scrolling by a tenth of _ScrollSpeed a second.
uniform vec4 _TexOffset;
uniform vec2 _ScrollSpeed;

void main() {
    vec2 scrolled = fract(_ScrollSpeed * 0.1 * uTime);
    fragColor = texture(uTexture, vUv * _TexOffset.zw + _TexOffset.xy + scrolled) * vColor;
}
