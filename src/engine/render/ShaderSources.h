#pragma once
/// The GLSL of the engine's own shaders.

#include <string_view>

namespace engine::ShaderSources {

/// One triangle that covers the screen, made from the vertex index alone.
constexpr std::string_view FULL_SCREEN_VERTEX = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr std::string_view COPY_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, vUv); }
)";

/// Flat-shaded models lit by one directional light, with a rim of light along their outline.
/// Per instance: the model matrix, a tint, and the matrix that turns normals to world space.
constexpr std::string_view LIT_VERTEX = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iTint;
layout(location = 8) in mat3 iNormalToWorld;
uniform mat4 _ViewProj;
out vec3 vNormal;
out vec4 vColor;
void main() {
    gl_Position = _ViewProj * (iModel * vec4(aPosition, 1.0));
    vNormal = iNormalToWorld * aNormal;
    vColor = aColor * iTint;
}
)";

constexpr std::string_view LIT_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
in vec4 vColor;
uniform vec3 _LightDir;    // the way the light travels, world space
uniform vec3 _LightColor;
uniform vec3 _Ambient;
uniform vec3 _ViewDir;     // the way the camera looks, world space
uniform vec4 _Color;
uniform vec4 _RimColor;    // alpha is the rim's strength
uniform float _RimPower;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -_LightDir), 0.0);
    vec4 base = vColor * _Color;
    vec3 lit = base.rgb * (_Ambient + _LightColor * diffuse);
    float facing = clamp(dot(n, -_ViewDir), 0.0, 1.0);
    float rim = pow(1.0 - facing, _RimPower) * _RimColor.a;
    fragColor = vec4(lit + _RimColor.rgb * rim, base.a);
}
)";

/// Sprites, glyphs, trails and particles: textured, coloured vertices already in world space.
constexpr std::string_view BATCH_VERTEX = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 _ViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = _ViewProj * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

constexpr std::string_view BATCH_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, vUv) * vColor * _Color; }
)";

}  // namespace engine::ShaderSources
