/*
 * Runs the opening and closing animations that the popups share. Show and Hide start their fades
 * and scaling side by side with a Delay of the same length, and that Delay carries the completion.
 * The object's active flag tells whether the popup is open, so it still counts as open during the
 * closing fade; _closing marks that phase for WhileOpen.
 */
#include "widgets/PopupController.h"

#include "engine/motion/Tween.h"
#include "engine/scene/GameObject.h"

namespace {

engine::TweenOptions RealTime(float seconds, engine::Ease ease) {
    return engine::TweenOptions{.duration = seconds, .ease = ease, .time = engine::TimeMode::Real};
}

}  // namespace

void PopupController::OnCreate() {}

void PopupController::ShowForce() {
    _closing = false;
    gameObject().SetActive(true);
}

bool PopupController::isOpen() const {
    return gameObject().activeSelf();
}

void PopupController::Show(std::function<void()> done) {
    if (gameObject().activeSelf()) {
        if (done) done();
        return;
    }
    _closing = false;
    gameObject().SetActive(true);
    engine::Tweens& tweens = engine::Tweens::Of(world());
    if (background != nullptr) {
        background->alpha(0.0f);
        tweens.Fade(gameObject(), *background, 1.0f, RealTime(tweenTime, engine::Ease::OutQuad));
    }
    if (window != nullptr && windowTransform != nullptr) {
        window->alpha(0.0f);
        tweens.Fade(gameObject(), *window, 1.0f, RealTime(tweenTime, engine::Ease::OutQuad));
        windowTransform->localScale(engine::Vec3(WINDOW_START_SCALE));
        tweens.Scale(*windowTransform, engine::Vec3(1.0f), RealTime(tweenTime, engine::Ease::OutQuad));
    }
    // The Delay does not depend on the parts above, so done also runs for a popup with neither
    // backdrop nor window.
    tweens.Delay(gameObject(), tweenTime, std::move(done), engine::TimeMode::Real);
}

void PopupController::Hide(std::function<void()> done) {
    _closing = true;
    engine::Tweens& tweens = engine::Tweens::Of(world());
    if (background != nullptr) {
        tweens.Fade(gameObject(), *background, 0.0f, RealTime(tweenTime, engine::Ease::InQuad));
    }
    if (window != nullptr && windowTransform != nullptr) {
        tweens.Fade(gameObject(), *window, 0.0f, RealTime(tweenTime, engine::Ease::InQuad));
        tweens.Scale(*windowTransform, engine::Vec3(WINDOW_START_SCALE),
                     RealTime(tweenTime, engine::Ease::InQuad));
    }
    tweens.Delay(
        gameObject(), tweenTime,
        [this, done = std::move(done)] {
            // Deactivation comes first, so done finds isOpen() false and can open this popup
            // again.
            gameObject().SetActive(false);
            if (done) done();
        },
        engine::TimeMode::Real);
}

std::function<void()> PopupController::WhileOpen(std::function<void()> action) {
    // The flag is read at each call, not at wrapping, so a button bound once falls silent during a
    // close and works again after the next Show. The action must not be empty, since it is called
    // unchecked.
    return [this, action = std::move(action)] {
        if (!_closing) action();
    };
}
