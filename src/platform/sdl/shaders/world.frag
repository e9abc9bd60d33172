#version 300 es
precision highp float;
uniform highp sampler2DShadow uShadow;
uniform float uShadowOn;
uniform vec4 uColor;
uniform float uLit;
in float vFacing;
in vec3 vLightPos;
out vec4 outColor;
void main() {
    // Flat-shaded: the light's share is cut by the shadow map where something stands between.
    // No branches: a software renderer runs both sides of one anyway. Outside the map the
    // lookup meets its border, which nothing is drawn into: lit. Linear filtering blends the
    // four nearest comparisons.
    float sunlit = mix(1.0, texture(uShadow, vLightPos), uShadowOn);
    float shade = mix(1.0, 0.5 + 0.55 * vFacing * sunlit, uLit);
    outColor = vec4(uColor.rgb * shade, uColor.a);
}
