// Stretches a quad, whose corners come as texture coordinates, into a band from one point of the world to another.
uniform vec2 _StartPosition, _EndPosition;
uniform float _StartUV, _EndUV, _StartAlpha, _EndAlpha, _HoldWidth;
out float vHeight;

void main() {
    float across = aUv.x * 2.0 - 1.0, along = aUv.y;
    vec2 world = mix(_StartPosition, _EndPosition, along) + vec2(across * _HoldWidth * 0.5, 0.0);
    gl_Position = Project(world);
    vUv = vec2(across, mix(_StartUV, _EndUV, along));
    vColor = aColor * mix(_StartAlpha, _EndAlpha, along);
    vHeight = world.y;
}
