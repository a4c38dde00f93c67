#include "battle/hero/PlayerAttackSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "battle/hero/ViewBody.h"
#include "battle/hero/WeaponExtensions.h"
#include "battle/upgrades/UpgradeExtensions.h"
#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/battle/IView.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "library/ItemRecords.h"
#include "library/TuningRecords.h"
#include "library/UpgradeRecords.h"

namespace {

constexpr int NO_TARGET = -1;
constexpr float DOUBLE_SHOT_SPACING = 0.5f;  // sideways from the throw point, each way

}  // namespace

PlayerAttackSystem::PlayerAttackSystem(Contexts& contexts, const CombatServices& services)
    : _game(contexts.game()),
      _global(contexts.global()),
      _progress(contexts.progress()),
      _services(services),
      _enemies(_game.GetGroup(GameMatcher::Enemy())),
      _sightLayers(engine::Layers::Standard().Mask({"LevelWall", "Enemy"})) {}

void PlayerAttackSystem::Execute() {
    if (!_game.hasLevel()) return;
    GameEntity* heroEntity = _game.playerEntity();
    if (heroEntity == nullptr || heroEntity->hasDeath()) return;  // a dead hero keeps his target
    GameEntity& hero = *heroEntity;
    ProgressEntity& stats = *_progress.playerStateEntity();
    const float dt = _global.time()->delta;

    const HealthComponent& health = *hero.health();
    const float missing = 1 - health.current / health.max;
    const float interval =
        1 / (stats.attackSpeedStat()->current +
             missing * stats.attackSpeedStat()->start * stats.berserkAttackSpeedStat()->current);
    const float animationSpeed = ANIMATION_RATE / interval;
    const float lead = interval * animationSpeed * TRIGGER_SHARE;

    float& cooldown = hero.cooldown()->value;
    const float before = cooldown;
    cooldown -= dt;

    const PlayerData& player = hero.player()->data;
    const engine::Vec2 hand = player.lib->weaponPos;
    const float theta = (engine::Heading(hand) - hero.rotation()->value + 90) * engine::DEG_TO_RAD;
    const engine::Vec2 throwPoint =
        hero.position()->value + glm::length(hand) * engine::Vec2(std::sin(theta), std::cos(theta));

    GameEntity* target = ChooseTarget(hero);
    // A target standing on the hand itself is thrown at along the hero's facing.
    auto towardTarget = [&] {
        const engine::Vec2 toward = target->position()->value - throwPoint;
        return toward == engine::Vec2(0.0f) ? engine::HeadingVector(hero.rotation()->value)
                                            : glm::normalize(toward);
    };

    if (before > lead && target != nullptr && cooldown <= lead) hero.ReplaceAttackTrigger(0, animationSpeed);

    if (UpgradeExtensions::UpgradeLogicActive(_progress, UpgradeLogicType::MULTI_SHOT) &&
        hero.hasMultiShotDelay()) {
        float& delay = hero.multiShotDelay()->value;
        delay -= dt;
        if (delay <= 0 && target != nullptr) {
            Attack(*player.libWeapon, throwPoint, towardTarget());
            hero.RemoveMultiShotDelay();
        }
    }

    if (cooldown <= 0) {
        cooldown += interval;  // the cycle keeps its beat with or without a target
        if (target != nullptr) {
            if (UpgradeExtensions::UpgradeLogicActive(_progress, UpgradeLogicType::MULTI_SHOT))
                hero.ReplaceMultiShotDelay(interval * stats.multiShotStat()->delayPerc);
            if (player.libWeapon->attackSound) _services.PlaySound(*player.libWeapon->attackSound);
            Attack(*player.libWeapon, throwPoint, towardTarget());
        }
    }

    hero.target()->value = target != nullptr ? target->id()->value : NO_TARGET;
}

GameEntity* PlayerAttackSystem::ChooseTarget(GameEntity& hero) {
    const engine::Vec2 from = hero.position()->value;
    _candidates.clear();
    for (GameEntity& enemy : engine::GroupSnapshot<GameEntity>(_enemies)) {
        if (enemy.hasDeath() || !enemy.active()->value) continue;
        _candidates.push_back({glm::distance(from, enemy.position()->value), _candidates.size(), &enemy});
    }
    if (_candidates.empty()) return nullptr;
    // Nearest first, in group order among equals: the first one in sight is the nearest in sight,
    // and the sight lines to those behind it need not be cast.
    std::sort(_candidates.begin(), _candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
    });
    for (std::size_t i = 0; i < _candidates.size(); ++i) {
        // The nearest enemy's sight line is cast alone, as it is most often in sight. When it is
        // not, what the other lines may meet is gathered once for them all.
        if (i == 1 && hero.hasView())
            ViewBody::PhysicsOf(*hero.view()->value)
                .Gather(_fan, from, _sightLayers, _candidates.back().distance);
        if (InSight(hero, *_candidates[i].enemy, i == 0 ? nullptr : &_fan)) return _candidates[i].enemy;
    }
    return _candidates.front().enemy;
}

bool PlayerAttackSystem::InSight(GameEntity& hero, GameEntity& enemy, const engine::RayFan* fan) {
    if (!hero.hasView() || !enemy.hasView()) return false;
    const engine::Vec2 from = hero.position()->value;
    const engine::Vec2 toEnemy = enemy.position()->value - from;
    engine::Physics& physics = ViewBody::PhysicsOf(*hero.view()->value);
    // The sight line is of unlimited length, but whatever it meets first short of the enemy's
    // centre is what the whole line meets first, and the enemy's own collider lies there. Only
    // a line that meets nothing that far is looked along further.
    const float distance = glm::length(toEnemy);
    std::optional<engine::CastHit> hit =
        fan ? fan->Cast(toEnemy, distance) : physics.RayCast(from, toEnemy, _sightLayers, distance);
    if (!hit) hit = physics.RayCast(from, toEnemy, _sightLayers);
    return hit && &hit->collider->gameObject().transform() == enemy.view()->value->Transform();
}

void PlayerAttackSystem::Attack(const LibWeapon& lib, engine::Vec2 pos, engine::Vec2 direction) {
    const float length = glm::length(direction);
    const engine::Vec2 unit = direction / length;
    const float heading = engine::Heading(unit);
    auto active = [&](UpgradeLogicType type) {
        return UpgradeExtensions::UpgradeLogicActive(_progress, type);
    };
    auto throwAlong = [&](engine::Vec2 start, engine::Vec2 along) {
        WeaponExtensions::CreateWeapon(_game, _progress, lib, start, along * length);
    };

    if (active(UpgradeLogicType::DOUBLE_SHOT)) {
        throwAlong(pos + DOUBLE_SHOT_SPACING * engine::HeadingVector(heading - 90), unit);
        throwAlong(pos + DOUBLE_SHOT_SPACING * engine::HeadingVector(heading + 90), unit);
    } else {
        throwAlong(pos, unit);
    }
    if (active(UpgradeLogicType::ADD_WEAPON_180)) throwAlong(pos, -unit);
    if (active(UpgradeLogicType::ADD_WEAPON_90)) {
        throwAlong(pos, engine::HeadingVector(heading - 90));
        throwAlong(pos, engine::HeadingVector(heading + 90));
    }
    if (active(UpgradeLogicType::ADD_WEAPON_45)) {
        throwAlong(pos, engine::HeadingVector(heading - 45));
        throwAlong(pos, engine::HeadingVector(heading + 45));
    }
}

void PlayerAttackSystem::Cleanup() {
    if (!_game.hasLevel()) return;
    GameEntity* hero = _game.playerEntity();
    if (hero != nullptr && hero->hasAttackTrigger()) hero->RemoveAttackTrigger();
}
