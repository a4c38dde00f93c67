#pragma once
/// The dungeon camera's last pass, "Game/Final": the room's picture warped and lit by the
/// distortion texture that effects draw into.
///
/// What effects draw into the distortion texture, per pixel:
/// - red and green: the push of the picture there, NEUTRAL for none; a value above NEUTRAL pulls
///   the picture from further right (red) or further up (green), up to MAX_OFFSET of the
///   screen's width at 1 or 0. Drawn with alpha blending over the neutral clear colour, an effect
///   pushes by its own strength times its alpha;
/// - blue: a warm glow added to the picture there;
/// - alpha: unused (blending leaves it at alpha squared).
/// "_Aspect" carries the screen's whole-number width over height; the warp is made round from
/// the picture's own size instead, so the pass never reads it.

#include "engine/render/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Shader.h"

namespace FinalShader {

constexpr const char* NAME = "Game/Final";
constexpr const char* DISTORTION_TEXTURE = "_DistortionTex";
constexpr const char* ASPECT = "_Aspect";

constexpr float NEUTRAL = 128.0f / 255.0f;  // exactly one byte value, so "no push" survives 8 bits
constexpr float MAX_OFFSET = 0.08f;         // fractions of the screen's width
/// What the distortion camera clears its texture to: no push and no glow.
constexpr engine::Color CLEAR{NEUTRAL, NEUTRAL, 0.0f, 0.0f};

/// A shock ring for the distortion layer, pixels wide and high: it pushes the picture outward
/// across a band of the given thickness (a fraction of the radius), strongest mid-band, with a
/// little glow. Drawn larger over time and fading, it is an explosion's wave.
engine::Image RingImage(int pixels, float thickness);

/// The shader in the library, compiled into it on first use. Throws std::runtime_error if the
/// driver refuses it.
const engine::Shader& Of(engine::ShaderLibrary& shaders);

}  // namespace FinalShader
