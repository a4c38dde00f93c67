/*
 * Masks the state with each mark's bit and switches that mark on or off by the result, passing
 * over marks that are null.
 */
#include "presentation/views/StatusMarks.h"

#include "engine/scene/GameObject.h"

namespace {

void Switch(engine::GameObject* mark, EffectViewType state, EffectViewType bit) {
    if (mark == nullptr) return;
    mark->SetActive((static_cast<int>(state) & static_cast<int>(bit)) != 0);
}

}  // namespace

void StatusMarks::Show(EffectViewType state) const {
    Switch(fire, state, EffectViewType::FIRE);
    Switch(poison, state, EffectViewType::POISON);
    Switch(frost, state, EffectViewType::FROST);
    Switch(shield, state, EffectViewType::SHIELD);
}
