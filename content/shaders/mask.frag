// Marks in the stencil buffer where a mask lets things show.
void main() {
    if (texture(uTexture, vUv).a < 0.5) discard;
    fragColor = vec4(0.0);
}
