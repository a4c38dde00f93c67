#pragma once
/// The bar above the hero and each enemy: a dark backing and a coloured fill that shrinks towards
/// its left end as health drops, with an optional number. SetHealth switches the parts on or off
/// (an enemy's bar hides at full health); Show and Hide fade them in and out over 0.1 s. A part
/// switched off by SetHealth stays off whatever the fades do, and a faded-out part stays invisible
/// while it is on.

#include <string_view>

#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"

#include <array>

namespace engine {
class SpriteRenderer;
class TextRenderer;
class Transform;
}  // namespace engine

class HealthBar final : public engine::Behaviour {
public:
    static constexpr float FADE_TIME = 0.1f;  // seconds of Show and Hide
    static constexpr int NUMBER_PIXELS = 48;  // the font size the number is drawn from
    static constexpr std::string_view DIGITS = "0123456789-";

    // Settings of the template, borrowed from the bar's own children.
    engine::SpriteRenderer* background = nullptr;
    engine::SpriteRenderer* progress = nullptr;
    engine::TextRenderer* healthText = nullptr;  // optional

    /// `max` must be above 0. With hide, the bar is off while `current` equals `max`.
    void SetHealth(bool hide, float current, float max);
    void Show();
    void Hide();

protected:
    void OnCreate() override;

private:
    void FadeTo(float alpha);

    engine::Transform* _ptransform = nullptr;
    std::array<engine::TweenHandle, 3> _fades;  // background, progress, text: a new fade ends the last
};
