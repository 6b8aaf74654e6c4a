#pragma once
// GLSL 3.30 sources of the renderer's programs.

namespace ak::shaders {

// Surfaces: per-vertex normals, texture coordinates and colours; one instance attribute set
// (model matrix and colour) per drawn copy. The light that changes slowly over a surface is
// worked out per vertex (a hemisphere of ambient and sky light, the directional lights, fog),
// since software rasterisers pay for every instruction per pixel; the sun's shadow, the point
// and spot lights chosen for the draw, the texture and emission are per pixel.
inline constexpr const char* LIT_VS = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
layout(location = 8) in vec4 aInstanceColor;
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;
uniform vec3 uCameraPos;
uniform vec3 uAmbient;
uniform vec3 uSkyLight;
uniform int uDirCount;
uniform vec3 uDirDir[4];
uniform vec3 uDirColor[4];
uniform float uFogDensity;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vShadow;
out vec3 vLight;  // ambient, sky and unshadowed light
out vec3 vSun;    // the sun's light where nothing shades it
out float vFog;
void main() {
    vec4 w = aModel * vec4(aPos, 1.0);
    // The model matrix itself, not its inverse transpose: exact for rotations and uniform or
    // axis-aligned scales (boxes), and far cheaper per vertex on a software renderer.
    vec3 n = normalize(mat3(aModel) * aNormal);
    vec3 toCam = uCameraPos - w.xyz;
    // Two-sided: a plane seen from below is lit as its side facing the eye.
    if (dot(n, toCam) < 0.0) n = -n;
    float up = n.y * 0.5 + 0.5;
    vec3 light = uAmbient * (0.75 + 0.25 * up) + uSkyLight * up;
    vSun = vec3(0.0);
    for (int i = 0; i < uDirCount; ++i) {
        float d = max(dot(n, -uDirDir[i]), 0.0);
        light += uDirColor[i] * 0.1;
        if (i == 0) vSun = uDirColor[i] * d * 0.8;
        else light += uDirColor[i] * d * 0.8;
    }
    vLight = light;
    vFog = uFogDensity > 0.0 ? exp(-uFogDensity * length(toCam)) : 1.0;
    vWorld = w.xyz;
    vNormal = n;
    vUv = aUv;
    vColor = aColor * aInstanceColor;
    vShadow = uShadowMatrix * w;
    gl_Position = uViewProj * w;
})";

inline constexpr const char* LIT_FS = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vShadow;
in vec3 vLight;
in vec3 vSun;
in float vFog;
uniform vec4 uColor;
uniform int uShadows;
uniform sampler2DShadow uShadowMap;
uniform int uPointCount;
uniform vec3 uPointPos[8];
uniform vec3 uPointDir[8];
uniform vec3 uPointColor[8];
uniform float uPointRange[8];
uniform float uPointCone[8];
uniform int uHasTex;
uniform sampler2D uTex;
uniform vec2 uTexOffset;
uniform vec3 uEmission;
uniform vec3 uFogColor;
uniform int uGround;
out vec4 fragColor;
// Untextured ground: 4 m tiles a shade apart, so movement over it shows.
float GroundPattern(vec3 p) {
    vec2 tile = floor(p.xz / 4.0);
    return 1.0 - mod(tile.x + tile.y, 2.0) * 0.12;
}
float Sunlit() {
    vec3 p = vShadow.xyz / vShadow.w;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    return texture(uShadowMap, vec3(p.xy, p.z - 0.0015));
}
void main() {
    vec3 light = vLight;
    if (uShadows != 0) light += vSun * Sunlit();
    else light += vSun;
    if (uPointCount > 0) {
        vec3 n = normalize(vNormal);
        for (int i = 0; i < uPointCount; ++i) {
            vec3 l = uPointPos[i] - vWorld;
            float dist = length(l);
            vec3 dir = l / max(dist, 1e-4);
            float fall = clamp(1.0 - dist / uPointRange[i], 0.0, 1.0);
            float cone = smoothstep(uPointCone[i], mix(uPointCone[i], 1.0, 0.25), dot(-dir, uPointDir[i]));
            light += uPointColor[i] * fall * fall * cone * max(dot(n, dir) * 0.8 + 0.2, 0.0);
        }
    }
    vec4 base = uColor * vColor;
    vec4 texel = uHasTex != 0 ? texture(uTex, vUv + uTexOffset) : vec4(1.0);
    base *= texel;
    if (uGround != 0) base.rgb *= GroundPattern(vWorld);
    vec3 c = base.rgb * light + uEmission * texel.rgb * vColor.rgb;
    fragColor = vec4(mix(uFogColor, c, vFog), base.a);
})";

// The shadow map: depth only, from the sun.
inline constexpr const char* DEPTH_VS = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * (aModel * vec4(aPos, 1.0)); })";

inline constexpr const char* DEPTH_FS = R"(#version 330 core
void main() {})";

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

// A flat colour over the whole view (with SKY_VS's full-screen triangle): the lightning flash.
inline constexpr const char* FLASH_FS = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; })";

}  // namespace ak::shaders
