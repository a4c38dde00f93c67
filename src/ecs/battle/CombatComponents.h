#pragma once
/// Game components of fighting: health, damage and healing, attack values, cooldown,
/// invulnerability and shield, the four status effects, death and revival, and the animation
/// triggers the simulation raises for the views. Times are seconds of game time. One-frame
/// components are removed by a Cleanup step in the frame they are set.

#include "ecs/battle/GameEnums.h"
#include "engine/core/Math.h"

/// The attack value a hit of this weapon or bullet starts from.
struct AttackComponent {
    float value;
};

/// One-frame: play the attack animation.
struct AttackTriggerComponent {
    int attack;
    float speed;
};

/// Seconds until the hero's next throw.
struct CooldownComponent {
    float value;
};

/// One-frame: damage taken this frame (the first hit of the frame).
struct DamageComponent {
    float value;
};

/// The entity is dying; seconds until it is gone.
struct DeathComponent {
    float delay;
};

/// Which status effects the views show.
struct EffectViewStateComponent {
    EffectViewType value;
};

/// Burning: seconds left, seconds between ticks, damage per tick, seconds gathered toward the
/// next tick.
struct FireComponent {
    float duration;
    float interval;
    float damage;
    float time;
};

/// Seconds the enemy stays frozen.
struct FreezeComponent {
    float value;
};

/// Seconds the enemy stays slowed by frost.
struct FrostComponent {
    float value;
};

/// The health a heal gave back, shown by a floating text.
struct HealComponent {
    float value;
};

/// Hit points of the hero or an enemy.
struct HealthComponent {
    float current;
    float max;
};

/// One-frame: a push to apply to the body.
struct ImpulseComponent {
    engine::Vec2 value;
};

/// Seconds of invulnerability left.
struct InvulnerabilityComponent {
    float ttl;
};

/// One-frame: start (true) or stop an enemy's run animation.
struct MoveTriggerComponent {
    bool value;
    int move;
};

/// Poisoned, as Fire.
struct PoisonComponent {
    float duration;
    float interval;
    float damage;
    float time;
};

/// Turns an enemy's prepare animation on (true) or off; kept until the next replace.
struct PrepareTriggerComponent {
    bool value;
    int prepare;
};

/// The hero has just been revived.
struct ReviveComponent {};

/// Shield charges; each absorbs one hit.
struct ShieldComponent {
    int count;
};
