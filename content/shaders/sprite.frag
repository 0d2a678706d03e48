void main() { fragColor = texture(uTexture, vUv) * vColor; }
