/*
 * The first press arms the sequence and stores its time; a quick second press raises the input
 * flag, and otherwise the delayed OnSingleTap disarms it.
 */
#include "presentation/hud/DoubleTap.h"

#include "ecs/Contexts.h"
#include "engine/scene/World.h"

namespace {
constexpr const char* SINGLE_TAP = "OnSingleTap";
}

void DoubleTap::OnPointerDown(engine::PointerEvent&) {
    const float now = world().time().time();
    Invoke(SINGLE_TAP, timeBetweenTaps, [this] { OnSingleTap(); });
    if (_doubleTapInitialized) {
        // Strictly less: at 0.2, a gap of 0.15 counts.
        if (now - _firstTapTime < timeBetweenTaps) {
            CancelInvoke(SINGLE_TAP);
            OnDoubleTap();
        }
        return;
    }
    _doubleTapInitialized = true;
    _firstTapTime = now;
}

void DoubleTap::OnSingleTap() {
    _doubleTapInitialized = false;
}

void DoubleTap::OnDoubleTap() {
    _doubleTapInitialized = false;
    _contexts.input().isDoubleTap(true);
}
