#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uMvp;
uniform mat4 uLightMvp;  // to the shadow map's texture space (an orthographic light: w = 1)
uniform mat3 uNormal;
uniform vec3 uLight;
out float vFacing;
out vec3 vLightPos;
void main() {
    vFacing = max(dot(normalize(uNormal * aNormal), uLight), 0.0);
    vLightPos = (uLightMvp * vec4(aPos, 1.0)).xyz;
    gl_Position = uMvp * vec4(aPos, 1.0);
}
