#pragma once
/// Easing curves: how a tween's progress through its time maps to progress toward its value.
/// Each takes t in [0, 1] and gives 0 at 0 and 1 at 1; back and elastic overshoot between.

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The ease a tween takes when none is given.
constexpr Ease DEFAULT_EASE = Ease::OutQuad;

/// The eased progress; t is clamped to [0, 1] first.
float Evaluate(Ease ease, float t);

/// The ease of a name as content files write it ("OutQuad"), or none.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view NameOf(Ease ease);

}  // namespace engine
