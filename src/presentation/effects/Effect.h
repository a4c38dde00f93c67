#pragma once
/// The scripts of effect templates that read their request: the effect system spawns the template
/// from the pool and hands the request entity to Init once, in the frame it was made; from then on
/// the object lives by its own tweens and returns itself to the pool when they end. Its tweens run
/// in game time, so an effect stands still while the game does.
///
/// Templates without such a script (plain particle effects) are placed by the effect system and
/// go back to the pool through ParticleEffectEnd.

#include "ecs/battle/GameContext.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
class TextRenderer;
class ParticleSystem;
}  // namespace engine

/// The base: places the effect's root where the request says.
class Effect : public engine::Behaviour {
public:
    /// Sets the root's local position to (pos.x, pos.y, -height) under the parent the effect system
    /// chose, and its world rotation to none. Every subclass calls it first.
    virtual void Init(GameEntity& entity);

protected:
    void OnCreate() override;

    engine::Transform* _transform = nullptr;  // its own, cached when created
};

/// A floating combat text: a damage or heal number, or a localized word ("Miss"), that grows,
/// rises towards the viewer and drifts sideways for half a second, fading in and out.
class EffectText final : public Effect {
public:
    static constexpr float LIFE = 0.5f;         // seconds until it goes back to the pool
    static constexpr float FADE_IN = 0.1f;      // seconds
    static constexpr float FADE_OUT = 0.1f;     // seconds, ending with its life
    static constexpr float START_SCALE = 0.5f;  // grows to 1
    static constexpr float RISE = 2.0f;         // world units towards the viewer
    static constexpr float MAX_DRIFT = 0.9f;    // world units either side
    static constexpr float SHADOW_OPACITY = 0.6f;

    engine::TextRenderer* text = nullptr;    // setting: the label, on a child of its own
    engine::TextRenderer* shadow = nullptr;  // setting, optional: a dark copy under the label, faded with it
    engine::TweenHandle tween1;              // the fade in, while it runs
    engine::TweenHandle tween2;              // the fade out, while it runs or waits

    /// The number of a Damage or Heal (rounded half to even), else the localized string of a Text
    /// key, else nothing.
    static std::string TextOf(const GameEntity& entity);

    void Init(GameEntity& entity) override;
    /// Kills every tween of the label and both fades.
    void Clear();

protected:
    void OnDestroy() override;

private:
    void Alpha(float alpha);
};

/// The expanding ring of a hit, drawn into the distortion layer so that the final pass warps the
/// picture around it: it grows from fromScale to toScale and fades from fromAlpha to toAlpha over
/// time seconds.
class EffectDistorsionHit final : public Effect {
public:
    engine::SpriteRenderer* sprite = nullptr;  // setting: the ring, on a child of its own
    float time = 1.0f;                         // seconds
    float fromScale = 0.0f;
    float toScale = 20.0f;
    float fromAlpha = 1.0f;
    float toAlpha = 0.0f;

    void Init(GameEntity& entity) override;
};

/// A lobbed shot: its child flies from startHeight above the firing point over an arc of apex
/// maxHeight to the shot's target point on the floor, in the bullet's activation delay, and the
/// effect leaves the moment it lands. Needs an EffectBulletMove component beside the request.
class EffectBulletMove final : public Effect {
public:
    static constexpr int SUBDIVISIONS = 10;  // pieces of each arc segment measured for even speed

    engine::Transform* bullet = nullptr;  // setting: the child that flies
    float startHeight = 0.0f;
    float maxHeight = 0.0f;

    /// The two arc segments from the start (0, 0, -startHeight) to (to.x, to.y, 0), in the effect's
    /// own space.
    engine::CubicPath Arc(engine::Vec2 to) const;

    void Init(GameEntity& entity) override;
};

/// Returns a plain particle effect to its pool once every particle system below it has emitted
/// all it will and its last particle has died. Looping systems never end this way.
class ParticleEffectEnd final : public engine::Behaviour {
protected:
    void OnCreate() override;
    void Update() override;

private:
    std::vector<engine::ParticleSystem*> _systems;
};
