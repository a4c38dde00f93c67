/*
 * Runs the effects' own views, from their placement by the request to their return to the pool.
 * Effect::Init places the object, and the derived Init methods call it first and then start their
 * tweens. Each effect gives itself back: the tweened ones when their main tween completes, the
 * particle ones when no system is left running. As the objects are reused, Init has to set again
 * whatever an earlier run changed.
 */
#include "presentation/effects/Effect.h"

#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Pool.h"
#include "engine/scene/World.h"
#include "library/LocalizationRecords.h"

#include <glm/geometric.hpp>

#include <functional>

namespace {

const engine::Quat NO_ROTATION{1.0f, 0.0f, 0.0f, 0.0f};
const engine::Vec3 UP{0.0f, 0.0f, -1.0f};  // height is negative z

void ReturnToPool(engine::GameObject& object) {
    object.world().pool().Despawn(object);
}

// Goes through the object and all its descendants, adding to the list it is given.
void CollectParticles(engine::GameObject& object, std::vector<engine::ParticleSystem*>& systems) {
    for (std::size_t i = 0; i < object.behaviourCount(); ++i)
        if (auto* system = dynamic_cast<engine::ParticleSystem*>(&object.behaviour(i)))
            systems.push_back(system);
    for (std::size_t i = 0; i < object.childCount(); ++i) CollectParticles(object.child(i), systems);
}

}  // namespace

// Init relies on this pointer, so creation has to come before the first request.
void Effect::OnCreate() {
    _transform = &transform();
}

void Effect::Init(GameEntity& entity) {
    const EffectComponent& request = *entity.effect();
    _transform->localPosition({request.pos.x, request.pos.y, -request.height});
    _transform->worldRotation(NO_ROTATION);
}

// Damage wins over healing and healing over text when an entity has several. Halves go to the even
// number: 12.5 shows as 12 and 13.5 as 14. A key without a translation, or no localization at all,
// gives an empty label.
std::string EffectText::TextOf(const GameEntity& entity) {
    if (entity.hasDamage()) return std::to_string(engine::RoundHalfEven(entity.damage()->value));
    if (entity.hasHeal()) return std::to_string(engine::RoundHalfEven(entity.heal()->value));
    if (entity.hasText()) {
        GlobalContext& global = Contexts::sharedInstance().global();
        if (global.hasLocalization() && global.localization()->value) {
            if (LibString found = global.localization()->value->GetString(entity.text()->value))
                return *found;
        }
    }
    return {};
}

void EffectText::Init(GameEntity& entity) {
    Effect::Init(entity);
    text->text = TextOf(entity);
    if (shadow != nullptr) shadow->text = text->text;
    // A tween left from an earlier use would pull against the new ones, so all of them are stopped
    // before the label is reset.
    Clear();

    engine::Transform& label = text->transform();
    label.localPosition(engine::Vec3(0.0f));
    label.localScale(engine::Vec3(START_SCALE));
    engine::Tweens& tweens = engine::Tweens::Of(world());
    const float drift = world().random().Range(-MAX_DRIFT, MAX_DRIFT);
    tweens.MoveLocal(label, engine::Axis::X, drift, {.duration = LIFE, .ease = engine::Ease::OutQuad});
    // Of the tweens started here only this one returns the object, so its duration decides how
    // long the label lives. The others must not outlast it.
    tweens.MoveLocal(label, engine::Axis::Z, -RISE,
                     {.duration = LIFE, .ease = engine::Ease::OutBack, .onComplete = [this] {
                          ReturnToPool(gameObject());
                      }});
    tweens.Scale(label, engine::Vec3(1.0f), {.duration = LIFE, .ease = engine::Ease::OutQuad});

    const glm::vec4 tint = entity.effect()->color;
    // The request's own alpha is ignored; the label starts invisible and the fades below control
    // it.
    text->color = engine::Color(tint.r, tint.g, tint.b, 0.0f);
    Alpha(0.0f);
    tween1 =
        tweens.Value(gameObject(), 0.0f, 1.0f, {.duration = FADE_IN, .onComplete = [this] { tween1 = {}; }},
                     [this](float alpha) { Alpha(alpha); });
    // The delay of LIFE - FADE_OUT makes the fade end exactly at LIFE, together with the rise.
    // Each fade empties its handle when done, so Clear never holds on to a finished one.
    tween2 =
        tweens.Value(gameObject(), 1.0f, 0.0f,
                     {.duration = FADE_OUT, .delay = LIFE - FADE_OUT, .onComplete = [this] { tween2 = {}; }},
                     [this](float alpha) { Alpha(alpha); });
}

// The moves and the scaling act on the label's object and are stopped through it. The fades were
// started on the effect's own object and are stopped through their handles.
void EffectText::Clear() {
    engine::Tweens& tweens = engine::Tweens::Of(world());
    tweens.Kill(text->gameObject());
    tween1.Kill();
    tween1 = {};
    tween2.Kill();
    tween2 = {};
}

void EffectText::OnDestroy() {
    // Clear reaches through the label, which may not have been wired.
    if (text != nullptr) Clear();
}

void EffectText::Alpha(float alpha) {
    text->color.a = alpha;
    // The shadow keeps a fixed share of the label's opacity, so the two fade as one.
    if (shadow != nullptr) shadow->color.a = alpha * SHADOW_OPACITY;
}

void EffectDistorsionHit::Init(GameEntity& entity) {
    Effect::Init(entity);
    engine::Transform& ring = sprite->transform();
    ring.localScale(engine::Vec3(fromScale));
    engine::Tweens& tweens = engine::Tweens::Of(world());
    // Growth and fade take the same time, and the growth alone returns the ring to the pool.
    tweens.Scale(ring, engine::Vec3(toScale),
                 {.duration = time, .onComplete = [this] { ReturnToPool(gameObject()); }});
    sprite->color.a = fromAlpha;
    tweens.Value(sprite->gameObject(), fromAlpha, toAlpha, {.duration = time},
                 [this](float alpha) { sprite->color.a = alpha; });
}

// Two curves meet at an apex halfway to the target. For a target of (6, 0) and a maxHeight of 4
// the apex is (3, 0, -4), its length 5 and the direction (0.6, 0, -0.8). The controls beside it
// are (2.4, 0, -3.2) and (3.6, 0, -4.8), on one line through the apex, so the path has no kink
// there. The outer controls make it leave straight up and come down vertically.
engine::CubicPath EffectBulletMove::Arc(engine::Vec2 to) const {
    const engine::Vec3 target{to.x, to.y, 0.0f};
    const engine::Vec3 apex{to.x * 0.5f, to.y * 0.5f, -maxHeight};
    const float length = glm::length(apex);
    // A target at the origin with no height has no direction; zero avoids dividing by its length.
    const engine::Vec3 along = length > 0.0f ? apex / length : engine::Vec3(0.0f);
    return engine::CubicPath{.segments = {{.control1 = UP, .control2 = apex - along, .end = apex},
                                          {.control1 = apex + along, .control2 = target + UP, .end = target}},
                             .subdivisions = SUBDIVISIONS};
}

void EffectBulletMove::Init(GameEntity& entity) {
    Effect::Init(entity);
    if (!entity.hasEffectBulletMove()) {  // nothing says where it lands
        ReturnToPool(gameObject());
        return;
    }
    const EffectBulletMoveComponent& move = *entity.effectBulletMove();
    // A reused object still has its bullet where the last flight ended, so it is put back at the
    // start.
    bullet->localPosition({0.0f, 0.0f, -startHeight});
    engine::Tweens::Of(world()).Path(*bullet, Arc(move.to),
                                     {.duration = move.duration,
                                      .ease = engine::Ease::Linear,
                                      .onComplete = [this] { ReturnToPool(gameObject()); }});
}

// The list is made once, so a particle system added to the object later is not waited for.
void ParticleEffectEnd::OnCreate() {
    CollectParticles(gameObject(), _systems);
}

void ParticleEffectEnd::Update() {
    // A looping system keeps the object out even while it has no live particles. With no systems
    // at all, the object goes back on its first Update.
    for (const engine::ParticleSystem* system : _systems)
        if (system->isAlive() || system->settings.loop) return;
    ReturnToPool(gameObject());
}
