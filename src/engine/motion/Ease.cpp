/*
 * Maps each ease to its name and its glm curve through one constant table. Evaluate and NameOf
 * index the table directly by the enum's value, while EaseFromName searches it by name. A
 * compile-time check keeps the rows in step with the enum, which the indexing depends on.
 */
#include "engine/motion/Ease.h"

#include "engine/core/Math.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include <array>
#include <utility>

namespace engine {

namespace {

using Curve = float (*)(const float&);  // the shape of the library's curves

// One row of the table: the ease itself is stored so that its position can be checked and a search
// by name can return it.
struct Entry {
    Ease ease;
    std::string_view name;
    Curve curve;
};

// In the enum's order, so that an ease indexes its own entry.
constexpr std::array<Entry, 31> EASES{{
    {Ease::Linear, "Linear", glm::linearInterpolation<float>},
    {Ease::InQuad, "InQuad", glm::quadraticEaseIn<float>},
    {Ease::OutQuad, "OutQuad", glm::quadraticEaseOut<float>},
    {Ease::InOutQuad, "InOutQuad", glm::quadraticEaseInOut<float>},
    {Ease::InCubic, "InCubic", glm::cubicEaseIn<float>},
    {Ease::OutCubic, "OutCubic", glm::cubicEaseOut<float>},
    {Ease::InOutCubic, "InOutCubic", glm::cubicEaseInOut<float>},
    {Ease::InQuart, "InQuart", glm::quarticEaseIn<float>},
    {Ease::OutQuart, "OutQuart", glm::quarticEaseOut<float>},
    {Ease::InOutQuart, "InOutQuart", glm::quarticEaseInOut<float>},
    {Ease::InQuint, "InQuint", glm::quinticEaseIn<float>},
    {Ease::OutQuint, "OutQuint", glm::quinticEaseOut<float>},
    {Ease::InOutQuint, "InOutQuint", glm::quinticEaseInOut<float>},
    {Ease::InSine, "InSine", glm::sineEaseIn<float>},
    {Ease::OutSine, "OutSine", glm::sineEaseOut<float>},
    {Ease::InOutSine, "InOutSine", glm::sineEaseInOut<float>},
    {Ease::InExpo, "InExpo", glm::exponentialEaseIn<float>},
    {Ease::OutExpo, "OutExpo", glm::exponentialEaseOut<float>},
    {Ease::InOutExpo, "InOutExpo", glm::exponentialEaseInOut<float>},
    {Ease::InCirc, "InCirc", glm::circularEaseIn<float>},
    {Ease::OutCirc, "OutCirc", glm::circularEaseOut<float>},
    {Ease::InOutCirc, "InOutCirc", glm::circularEaseInOut<float>},
    {Ease::InBack, "InBack", glm::backEaseIn<float>},
    {Ease::OutBack, "OutBack", glm::backEaseOut<float>},
    {Ease::InOutBack, "InOutBack", glm::backEaseInOut<float>},
    {Ease::InElastic, "InElastic", glm::elasticEaseIn<float>},
    {Ease::OutElastic, "OutElastic", glm::elasticEaseOut<float>},
    {Ease::InOutElastic, "InOutElastic", glm::elasticEaseInOut<float>},
    {Ease::InBounce, "InBounce", glm::bounceEaseIn<float>},
    {Ease::OutBounce, "OutBounce", glm::bounceEaseOut<float>},
    {Ease::InOutBounce, "InOutBounce", glm::bounceEaseInOut<float>},
}};

// Proves at compile time that row i holds the ease with value i. A new ease needs its enumerator,
// its row at the same position and a larger array size. If the size grows without a row, the spare
// entry is zero-filled, reads as Linear and fails the check.
constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < EASES.size(); ++i) {
        if (static_cast<std::size_t>(EASES[i].ease) != i) return false;
    }
    return true;
}
static_assert(InEnumOrder());

}  // namespace

float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    // The ends are exact whatever the curve's arithmetic, so a finished tween lands on its value.
    if (t == 0.0f || t == 1.0f) return t;
    // Halfway through, InQuad gives 0.25 and OutQuad 0.75. The index is not range-checked, so ease
    // must be one of the enumerators.
    return EASES[static_cast<std::size_t>(ease)].curve(t);
}

// The match is exact, including case: "OutQuad" is found, "outquad" gives none.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (const Entry& entry : EASES) {
        if (entry.name == name) return entry.ease;
    }
    return std::nullopt;
}

// The view refers to a string literal, so it stays valid for the whole run.
std::string_view NameOf(Ease ease) {
    return EASES[static_cast<std::size_t>(ease)].name;
}

}  // namespace engine
