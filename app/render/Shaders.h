#pragma once
// GLSL 3.30 sources of the renderer's three programs.

namespace ak::shaders {

// Surfaces: flat-shaded from screen-space derivatives (no normals needed), lit by the ambient
// colour, up to four directional and eight point lights, optionally textured, with fog.
inline constexpr const char* LIT_VS = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec2 vUv;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vUv = aUv;
    gl_Position = uViewProj * w;
})";

inline constexpr const char* LIT_FS = R"(#version 330 core
in vec3 vWorld;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform int uDirCount;
uniform vec3 uDirDir[4];
uniform vec3 uDirColor[4];
uniform int uPointCount;
uniform vec3 uPointPos[8];
uniform vec3 uPointColor[8];
uniform float uPointRange[8];
uniform int uHasTex;
uniform sampler2D uTex;
uniform vec2 uTexOffset;
uniform float uFogDensity;
uniform vec3 uFogColor;
uniform int uGround;
out vec4 fragColor;
// Ground drawn from a collider: 4 m tiles a shade apart, so movement over it shows.
float GroundPattern(vec3 p) {
    vec2 tile = floor(p.xz / 4.0);
    return 1.0 - mod(tile.x + tile.y, 2.0) * 0.12;
}
void main() {
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    vec3 toCam = uCameraPos - vWorld;
    if (dot(n, toCam) < 0.0) n = -n;
    vec3 light = uAmbient;
    for (int i = 0; i < uDirCount; ++i) {
        float d = dot(n, -uDirDir[i]);
        light += uDirColor[i] * max(d * 0.75 + 0.25, 0.0);
    }
    for (int i = 0; i < uPointCount; ++i) {
        vec3 l = uPointPos[i] - vWorld;
        float dist = length(l);
        float fall = clamp(1.0 - dist / uPointRange[i], 0.0, 1.0);
        light += uPointColor[i] * fall * fall * max(dot(n, l / max(dist, 1e-4)) * 0.75 + 0.25, 0.0);
    }
    vec4 base = uColor;
    if (uHasTex != 0) base *= texture(uTex, vUv + uTexOffset);
    if (uGround != 0) base.rgb *= GroundPattern(vWorld);
    vec3 c = base.rgb * light;
    float fog = uFogDensity > 0.0 ? exp(-uFogDensity * length(toCam)) : 1.0;
    fragColor = vec4(mix(uFogColor, c, fog), base.a);
})";

// Lines, particles, debug lines: colour per vertex, unlit.
inline constexpr const char* COLOR_VS = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
})";

inline constexpr const char* COLOR_FS = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; })";

// The sky behind everything: a gradient from horizon to zenith, blended from day to night.
inline constexpr const char* SKY_VS = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
})";

inline constexpr const char* SKY_FS = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform float uBlend;
out vec4 fragColor;
void main() {
    vec4 nearP = uInvViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 farP = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(farP.xyz / farP.w - nearP.xyz / nearP.w);
    float up = clamp(dir.y, -1.0, 1.0);
    vec3 dayHorizon = vec3(0.78, 0.86, 0.94), dayZenith = vec3(0.30, 0.55, 0.90);
    vec3 nightHorizon = vec3(0.10, 0.12, 0.22), nightZenith = vec3(0.01, 0.02, 0.07);
    vec3 horizon = mix(dayHorizon, nightHorizon, uBlend);
    vec3 zenith = mix(dayZenith, nightZenith, uBlend);
    vec3 sky = up >= 0.0 ? mix(horizon, zenith, pow(up, 0.6)) : horizon * (0.75 + 0.25 * (1.0 + up));
    fragColor = vec4(sky, 1.0);
})";

}  // namespace ak::shaders
