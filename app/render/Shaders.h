#pragma once
// GLSL 3.30 sources of the renderer's programs.

namespace ak::shaders {

// Surfaces: per-vertex normals, texture coordinates and colours; one instance attribute set
// (model matrix and colour) per drawn copy. The light that changes slowly over a surface is
// worked out per vertex (a hemisphere of ambient and sky light, the directional lights), since
// software rasterisers pay for every instruction and every interpolated value per pixel; the
// sun's shadow, the texture, emission, fog and the haze at the end of the view are per pixel,
// and so are the point and spot lights chosen for the draw in the LOCAL_LIGHTS variant (drawn
// only where such a light reaches: the plain one carries no world position or normal at all).
// Untextured ground is drawn with the LOCAL_LIGHTS variant too. llvmpipe pays for each texture
// lookup on every pixel, whichever way a branch goes, so the texture (TEXTURED) and the sun's
// shadow map (SHADOWED) are variants too: a draw without a texture, or wholly outside the
// shadowed square, samples neither. Both sources go after a "#version 330 core" line and
// "#define LOCAL_LIGHTS 0|1", "#define TEXTURED 0|1" and "#define SHADOWED 0|1" lines.
inline constexpr const char* LIT_VS = R"(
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
uniform vec3 uCameraForward;
#if TEXTURED
out vec2 vUv;
#endif
out vec4 vColor;
#if SHADOWED
out vec3 vShadow;
#endif
out vec3 vLight;    // ambient, sky and unshadowed light
out vec4 vSunDepth;  // the sun's light where nothing shades it; the depth ahead of the eye
#if LOCAL_LIGHTS
out vec3 vWorld;
out vec3 vNormal;
#endif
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
    vec3 sun = vec3(0.0);
    for (int i = 0; i < uDirCount; ++i) {
        float d = max(dot(n, -uDirDir[i]), 0.0);
        light += uDirColor[i] * 0.1;
        if (i == 0) sun = uDirColor[i] * d * 0.8;
        else light += uDirColor[i] * d * 0.8;
    }
    vLight = light;
    // Depth, not distance: it is linear over a triangle, so a large ground plane whose corners
    // are all far away still reads near where it is near.
    vSunDepth = vec4(sun, dot(-toCam, uCameraForward));
#if TEXTURED
    vUv = aUv;
#endif
    vColor = aColor * aInstanceColor;
#if SHADOWED
    vShadow = (uShadowMatrix * w).xyz;
#endif
#if LOCAL_LIGHTS
    vWorld = w.xyz;
    vNormal = n;
#endif
    gl_Position = uViewProj * w;
})";

inline constexpr const char* LIT_FS = R"(
#if TEXTURED
in vec2 vUv;
#endif
in vec4 vColor;
#if SHADOWED
in vec3 vShadow;
#endif
in vec3 vLight;
in vec4 vSunDepth;
#if LOCAL_LIGHTS
in vec3 vWorld;
in vec3 vNormal;
uniform int uPointCount;
uniform vec3 uPointPos[8];
uniform vec3 uPointDir[8];
uniform vec3 uPointColor[8];
uniform float uPointRange[8];
uniform float uPointCone[8];
#endif
uniform vec4 uColor;
#if SHADOWED
uniform sampler2DShadow uShadowMap;
#endif
#if TEXTURED
uniform sampler2D uTex;
uniform vec2 uTexOffset;
#endif
uniform vec3 uEmission;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec2 uHaze;  // where the haze starts and where it is whole, metres ahead of the eye
out vec4 fragColor;
#if LOCAL_LIGHTS
// Untextured ground (drawn with this variant, which knows where a pixel is): 4 m tiles a shade
// apart, so movement over it shows.
uniform int uGround;
float GroundPattern(vec3 p) {
    vec2 tile = floor(p.xz / 4.0);
    return 1.0 - mod(tile.x + tile.y, 2.0) * 0.12;
}
#endif
#if SHADOWED
float Sunlit() {
    vec3 p = vShadow;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    return texture(uShadowMap, vec3(p.xy, p.z - 0.0015));
}
#endif
void main() {
    vec3 light = vLight;
#if SHADOWED
    light += vSunDepth.rgb * Sunlit();
#else
    light += vSunDepth.rgb;
#endif
#if LOCAL_LIGHTS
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
#endif
    vec4 base = uColor * vColor;
#if TEXTURED
    vec4 texel = texture(uTex, vUv + uTexOffset);
#else
    vec4 texel = vec4(1.0);
#endif
    base *= texel;
#if LOCAL_LIGHTS
    if (uGround != 0) base.rgb *= GroundPattern(vWorld);
#endif
    // The texture's alpha masks the emission: a lamp glows only where its texture is lit.
    vec3 c = base.rgb * light + uEmission * texel.rgb * texel.a * vColor.rgb;
    float depth = vSunDepth.a;
    float clear = (uFogDensity > 0.0 ? exp(-uFogDensity * depth) : 1.0) * (1.0 - smoothstep(uHaze.x, uHaze.y, depth));
    fragColor = vec4(mix(uFogColor, c, clear), base.a);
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

// The sky behind everything: a gradient from horizon to zenith (their colours blended from day
// to night by the caller); where there is fog, the band round the horizon takes its colour, as
// the far end of the view does.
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
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uHazeColor;
out vec4 fragColor;
void main() {
    vec4 nearP = uInvViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 farP = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(farP.xyz / farP.w - nearP.xyz / nearP.w);
    float up = clamp(dir.y, -1.0, 1.0);
    vec3 sky = up >= 0.0 ? mix(uHorizon, uZenith, pow(up, 0.6)) : uHorizon * (0.75 + 0.25 * (1.0 + up));
    fragColor = vec4(mix(uHazeColor, sky, smoothstep(0.0, 0.2, abs(up))), 1.0);
})";

// A flat colour over the whole view (with SKY_VS's full-screen triangle): the lightning flash.
inline constexpr const char* FLASH_FS = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; })";

}  // namespace ak::shaders
