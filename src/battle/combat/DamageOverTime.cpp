/*
 * Puts poison or fire on an entity through one shared path that replaces the status component and
 * adds its mark. Inflict and Renew differ only in the duration and elapsed time they hand to it.
 */
#include "battle/combat/DamageOverTime.h"

#include "battle/combat/BattleExtensions.h"
#include "ecs/Accessors.h"
#include "library/EnemyRecords.h"

namespace {

template <class Component>
void Start(GameEntity& target, float duration, float interval, float damage, float time) {
    using Twin = DamageOverTime::Status<Component>;
    ecs::Replace<Component>(target, Twin::index, duration, interval, damage, time);
    BattleExtensions::AddEffectView(target, Twin::mark);
}

}  // namespace

template <class Component>
void DamageOverTime::Inflict(GameEntity& target, float duration, float interval, float damage) {
    Start<Component>(target, duration, interval, damage, 0);
}

template <class Component>
void DamageOverTime::Renew(GameEntity& target, float duration, float interval, float damage) {
    const auto* running = target.Get<Component>(Status<Component>::index);
    // Read out before Start replaces the component `running` points to. Renewing for 3 seconds at
    // an interval of 1, with 0.4 elapsed, stores a duration of 3.4 and a time of 0.4, so the next
    // tick is still 0.6 away.
    const float time = running != nullptr ? running->time : 0;
    // The time since the last tick is added back, so the full duration runs from that tick.
    Start<Component>(target, duration + time, interval, damage, time);
}

void DamageOverTime::InflictBulletEffect(GameEntity& target, const LibBullet& bullet) {
    if (bullet.effectType == BulletEffectType::NONE) return;
    // Keeps p[0] to p[2] below in range, so the constant must not drop under 3.
    if (!bullet.effectParameters || bullet.effectParameters->size() < BULLET_EFFECT_PARAMETERS) return;
    const std::vector<float>& p = *bullet.effectParameters;
    // A further bullet restarts a running status, tick phase included, rather than renewing it.
    if (bullet.effectType == BulletEffectType::POISON) Inflict<PoisonComponent>(target, p[0], p[1], p[2]);
    if (bullet.effectType == BulletEffectType::FIRE) Inflict<FireComponent>(target, p[0], p[1], p[2]);
}

// The template bodies are visible only in this source file, so other files can link only to the
// instantiations listed here; another status needs its own pair.
template void DamageOverTime::Inflict<PoisonComponent>(GameEntity&, float, float, float);
template void DamageOverTime::Inflict<FireComponent>(GameEntity&, float, float, float);
template void DamageOverTime::Renew<PoisonComponent>(GameEntity&, float, float, float);
template void DamageOverTime::Renew<FireComponent>(GameEntity&, float, float, float);
