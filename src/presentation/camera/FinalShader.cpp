/*
 * Holds the source of the final pass and draws the ring picture that feeds it. Both sides rely on
 * the same encoding: red and green around NEUTRAL for the push, blue for the glow. The shader gets
 * its constants from the header's values when it is first asked for, so the two cannot drift
 * apart.
 */
#include "presentation/camera/FinalShader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace FinalShader {

namespace {

// This text is a format string: doubled braces come out as single ones, and the named fields are
// filled in by Of. Any brace added to the shader must be doubled too. The version line has to stay
// first, directly after the opening parenthesis.
constexpr const char* FRAGMENT = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D _MainTex;
uniform sampler2D _DistortionTex;
uniform float _Aspect;  // given, never read: the warp is made round from the picture's own size
out vec4 fragColor;
const float NEUTRAL = {neutral};
const float MAX_OFFSET = {maxOffset};
const vec3 GLOW = vec3(1.0, 0.78, 0.45);
void main() {{
    vec4 distortion = texture(_DistortionTex, vUv);
    vec2 size = vec2(textureSize(_MainTex, 0));
    // A push of MAX_OFFSET is a fraction of the width across and the same distance up.
    vec2 push = (distortion.rg - NEUTRAL) * 2.0 * MAX_OFFSET * vec2(1.0, size.x / size.y);
    vec4 picture = texture(_MainTex, clamp(vUv + push, vec2(0.0), vec2(1.0)));
    fragColor = vec4(picture.rgb + GLOW * distortion.b, 1.0);
}}
)";

constexpr float RING_GLOW = 0.35f;  // the blue of the ring's strongest part
// NEUTRAL is about 0.502, so the extremes are about 0.992 and 0.012, and both fit a colour channel
// without clipping.
constexpr float FULL_PUSH = 0.49f;  // red and green this far from NEUTRAL push by MAX_OFFSET

}  // namespace

engine::Image RingImage(int pixels, float thickness) {
    engine::Image image(pixels, pixels);
    const float centre = (static_cast<float>(pixels) - 1.0f) * 0.5f;
    const float radius = static_cast<float>(pixels) * 0.5f;
    // Half the thickness, with a floor that keeps the division by it below from being one by zero.
    const float band = std::max(thickness, 1e-3f) * 0.5f;
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            // The image's rows run down; the picture's up is +y.
            const float dx = (static_cast<float>(x) - centre) / radius;
            const float dy = (centre - static_cast<float>(y)) / radius;
            const float distance = std::hypot(dx, dy);
            // Runs from 1 at mid-band to 0 at both edges. A thickness of 0.4 gives a band of 0.2:
            // the peak lies at distance 0.8, the edges at 0.6 and 1.0, and a pixel at 0.9 gets
            // 0.5.
            const float across = std::clamp(1.0f - std::abs(distance - (1.0f - band)) / band, 0.0f, 1.0f);
            // Smooths the ramp so that it is flat at both ends and the ring shows no hard edge.
            const float strength = across * across * (3.0f - 2.0f * across);
            // With an odd size the middle pixel has distance 0 and therefore no direction.
            const float outX = distance > 0.0f ? dx / distance : 0.0f;
            const float outY = distance > 0.0f ? dy / distance : 0.0f;
            image.SetPixel(
                x, y,
                engine::Color(NEUTRAL + FULL_PUSH * outX, NEUTRAL + FULL_PUSH * outY, RING_GLOW, strength));
        }
    }
    return image;
}

const engine::Shader& Of(engine::ShaderLibrary& shaders) {
    if (const engine::Shader* found = shaders.Find(NAME)) return *found;
    // Fixed decimals make sure that each constant has a decimal point, since GLSL ES does not turn
    // an integer literal into a float.
    const std::string source = fmt::format(FRAGMENT, fmt::arg("neutral", fmt::format("{:.9f}", NEUTRAL)),
                                           fmt::arg("maxOffset", fmt::format("{:.9f}", MAX_OFFSET)));
    return shaders.AddFullScreen(NAME, source, {{ASPECT, 0.0f}});
}

}  // namespace FinalShader
