// Cuts shares off the edges of a sprite that has a texture of its own.
uniform float _CropLeft, _CropRight, _CropBottom;

void main() {
    if (vUv.x < _CropLeft || vUv.x > 1.0 - _CropRight || vUv.y > 1.0 - _CropBottom) discard;
    fragColor = texture(uTexture, vUv) * vColor;
}
