void main() {
    gl_Position = Project(aPosition);
    vUv = aUv;
    vColor = aColor;
}
