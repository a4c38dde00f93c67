#pragma once
/// Turns two quick taps on its element into the Input flag DoubleTap, raised for the frame (the
/// simulation clears it at the frame's end). Taps are timed in scaled game time, so while game
/// time stands still any two taps are quick and the sequence never lapses.

#include "engine/scene/Behaviour.h"
#include "engine/ui/EventSystem.h"

class Contexts;

class DoubleTap final : public engine::Behaviour, public engine::PointerDownHandler {
public:
    /// Borrows the contexts for its whole life.
    explicit DoubleTap(Contexts& contexts) : _contexts(contexts) {}

    float timeBetweenTaps = 0.2f;  // game seconds from the first tap within which the second counts

    void OnPointerDown(engine::PointerEvent& event) override;

private:
    void OnSingleTap();
    void OnDoubleTap();

    Contexts& _contexts;
    float _firstTapTime = 0.0f;
    bool _doubleTapInitialized = false;
};
