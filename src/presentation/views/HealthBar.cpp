/*
 * Draws health as a strip whose width is the share left, with an optional rounded number, and
 * fades the parts by tweening their alpha. SetHealth works on active flags, scale and text, while
 * Show and Hide go through FadeTo and change only colour alpha, so the two can be called in either
 * order. A null part is skipped.
 */
#include "presentation/views/HealthBar.h"

#include "engine/core/Math.h"
#include "engine/motion/Tween.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Ui.h"

#include <fmt/format.h>

#include <algorithm>

void HealthBar::OnCreate() {
    if (progress) _ptransform = &progress->gameObject().transform();
}

void HealthBar::SetHealth(bool hide, float current, float max) {
    // Damage past zero counts as 0, so the fill never gets a negative scale and the text never
    // shows a minus sign.
    const float c = std::max(0.0f, current);
    const bool shown = !hide || c != max;
    if (background) background->gameObject().SetActive(shown);
    if (progress) progress->gameObject().SetActive(shown);
    if (healthText) healthText->gameObject().SetActive(shown);
    if (progress) {
        engine::Transform& fill = _ptransform ? *_ptransform : progress->gameObject().transform();
        const float share = c / max;
        engine::Vec3 scale = fill.localScale();
        scale.x = share;
        fill.localScale(scale);
        engine::Vec3 position = fill.localPosition();
        // Scaling shrinks the fill about its centre, so it is moved left by half the lost width.
        // With size.x 2 and share 0.25 the centre goes to -0.75 and the left edge stays at -1.
        position.x = -(1.0f - share) * (progress->size.x * 0.5f);
        fill.localPosition(position);
    }
    if (!healthText) return;
    // The number's font comes from the world's fonts, which exist once there is a screen.
    if (healthText->font == nullptr) {
        if (engine::Fonts* fonts = engine::Ui::Of(world()).fonts()) {
            healthText->font = fonts->At(NUMBER_PIXELS);
            // Every number a bar can show, drawn at once rather than digit by digit in the fight.
            if (healthText->font != nullptr) healthText->font->Measure(DIGITS);
        }
    }
    // Ties round to the even number, so 2.5 is written as 2 and 3.5 as 4.
    healthText->text = fmt::format("{}", engine::RoundHalfEven(c));
}

void HealthBar::Show() {
    FadeTo(1.0f);
}

void HealthBar::Hide() {
    FadeTo(0.0f);
}

void HealthBar::FadeTo(float alpha) {
    engine::Tweens& tweens = engine::Tweens::Of(gameObject().world());
    const engine::TweenOptions options{.duration = FADE_TIME};
    // The running tween is killed first, or two of them would write the same alpha. The new one
    // starts from the present alpha, so an interrupted fade goes on without a jump.
    auto fade = [&](engine::TweenHandle& handle, engine::Behaviour* part, engine::Color& color) {
        handle.Kill();
        if (part)
            handle =
                tweens.Value(part->gameObject(), color.a, alpha, options, [&color](float a) { color.a = a; });
    };
    // Only stands in for the colour of a null part. No tween is made for such a part, so nothing
    // keeps a reference to this local.
    engine::Color unused;
    fade(_fades[0], background, background ? background->color : unused);
    fade(_fades[1], progress, progress ? progress->color : unused);
    fade(_fades[2], healthText, healthText ? healthText->color : unused);
}
