#version 300 es
precision highp float;
uniform highp sampler2DShadow uShadow;
uniform float uShadowOn;
uniform vec4 uColor;
uniform float uLit;
in float vFacing;
in vec4 vLightPos;
out vec4 outColor;
float Sunlit() {
    vec3 p = vLightPos.xyz / vLightPos.w * 0.5 + 0.5;
    if (uShadowOn < 0.5 || p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0)
        return 1.0;
    return texture(uShadow, p);  // linear filtering blends the four nearest comparisons
}
void main() {
    // A face turned from the light has no direct light to lose: no shadow lookup.
    float direct = vFacing > 0.0 ? vFacing * Sunlit() : 0.0;
    float shade = mix(1.0, 0.5 + 0.55 * direct, uLit);
    outColor = vec4(uColor.rgb * shade, uColor.a);
}
