#pragma once
/// Behaviours that change how the elements below them are drawn and touched.

#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"

namespace engine {

/// A group of elements faded together: its alpha multiplies down the tree (a fade tween's target),
/// and it can take the controls below out of play or let touches pass through it.
class UiGroup final : public Behaviour, public Fadable {
public:
    float alpha() const override { return _alpha; }
    void alpha(float value) override { _alpha = value; }
    /// Off: the controls below neither click nor show a pressed look.
    bool interactable = true;
    /// Off: nothing below catches a touch; touches fall through to what lies under.
    bool blocksRaycasts = true;

private:
    float _alpha = 1.0f;
};

/// Cuts what is drawn below it to its rectangle, and lets touches reach only the visible part.
/// Its rectangle should not be rotated: the cut is the axis-aligned bounds.
class RectMask final : public Behaviour {};

}  // namespace engine
