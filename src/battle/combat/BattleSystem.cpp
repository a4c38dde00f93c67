/*
 * Turns the contacts that triggers report into hits, once a frame while there is a level and a
 * hero. Bullets on the hero come first, then weapons on enemies, then traps and enemies touching
 * the hero. Each hit computes its attack from library and run-state factors, passes it to
 * BattleExtensions, and feeds the result into the room statistics and the boost. Pushes, statuses,
 * splashes and chaining follow from the contact itself, in many cases without regard to the
 * damage. Cleanup then removes the damage markers left by the frame.
 */
#include "battle/combat/BattleSystem.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "battle/combat/BattleExtensions.h"
#include "battle/combat/DamageOverTime.h"
#include "battle/combat/EffectRequests.h"
#include "battle/upgrades/UpgradeExtensions.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "library/LibraryData.h"

namespace {

constexpr float SPLASH_HEIGHT = 0.7f;
constexpr float KNOCK_BACK = 3;  // times the struck body's own speed

// The run-state entity must exist before any hit is handled, as it is dereferenced unchecked.
ProgressEntity& Pse(ProgressContext& progress) {
    return *progress.playerStateEntity();
}

bool Active(ProgressContext& progress, UpgradeLogicType logic) {
    return UpgradeExtensions::UpgradeLogicActive(Pse(progress), logic);
}

// The struck body is pushed straight away from what struck it.
void KnockBack(GameEntity& body, engine::Vec2 from) {
    // The direction is of unit length, so a body with speed 2 gets a push of length 6. If both
    // stand on the same point the direction is zero and there is no push.
    body.ReplaceBounceDirection(engine::UnitOrZero(body.position()->value - from) * body.speed()->value *
                                KNOCK_BACK);
}

bool IsBoss(const GameEntity& entity) {
    return entity.hasEnemy() && entity.enemy()->data.lib->type == EnemyType::BOSS;
}

void Splash(GameContext& game, engine::Vec2 at) {
    EffectRequests::Request(game, EffectRequests::HIT_SPLASH, at, SPLASH_HEIGHT);
}

}  // namespace

BattleSystem::BattleSystem(Contexts& contexts, const CombatServices& services)
    : _global(contexts.global()),
      _game(contexts.game()),
      _progress(contexts.progress()),
      _profile(contexts.profile()),
      _services(services),
      _weapons(_game.GetGroup(GameMatcher::Weapon())),
      _enemies(_game.GetGroup(GameMatcher::Enemy())),
      _bullets(_game.GetGroup(GameMatcher::Bullet())),
      _damaged(_game.GetGroup(GameMatcher::Damage())) {}

// The library's one global enemy coefficient scales enemy damage as well as enemy health; its
// enemyAttackCoef is kept in the document but read by nothing.
const LibGlobals& BattleSystem::globals() {
    // Both the library and its globals record must be loaded by the time a hit is handled.
    return *_global.library()->library->globals;
}

const LibBoost& BattleSystem::boost() {
    return *_global.library()->library->boost;
}

void BattleSystem::Execute() {
    if (!_game.hasLevel()) return;
    GameEntity* hero = _game.playerEntity();
    if (hero == nullptr) return;
    // The order decides which hit counts: a bullet that gives the hero invulnerability here makes
    // ContactsOnHero deal nothing in the same frame.
    BulletsOnHero(*hero);
    WeaponsOnEnemies(*hero);
    ContactsOnHero(*hero);
}

void BattleSystem::Cleanup() {
    if (!_game.hasLevel()) return;
    // Removing the component takes the entity out of the very group being walked, so the walk goes
    // over a snapshot.
    for (GameEntity& entity : _damaged.Snapshot()) entity.RemoveDamage();
}

void BattleSystem::HeroHurt() {
    // Callers do this when result.hit is true, which includes dodged and shielded hits, so those
    // cost boost as well although they take no health.
    _progress.boost()->to -= boost().damageDown;
}

void BattleSystem::BulletsOnHero(GameEntity& hero) {
    for (GameEntity& bullet : _bullets.Snapshot()) {
        const std::vector<int>& touched = bullet.trigger()->enter;
        for (std::size_t i = 0; i < touched.size(); ++i) {
            // Triggers hold ids, not pointers, so an entity that has gone since the contact gives
            // null and is passed over.
            const GameEntity* other = ContextsExtensions::GetEntityWithId(_game, touched[i]);
            if (other != nullptr && other->hasPlayer()) BulletHit(hero, bullet);  // walls are BulletSystem's
        }
    }
}

void BattleSystem::BulletHit(GameEntity& hero, GameEntity& bullet) {
    ProgressEntity& pse = Pse(_progress);
    const LibBullet& lib = *bullet.bullet()->data.lib;
    // With the room cleared a stray bullet no longer hurts.
    if (_enemies.count() > 0) {
        // The factors multiply: an enemy coefficient of 1.5, a global 2, a defence of 0.5 and a
        // bullet attack of 10 make 15.
        const float attack = pse.enemyAttackCoef()->value * globals().enemyHealthCoef *
                             BattleExtensions::PlayerRangeDefense(pse, hero) * bullet.attack()->value;
        const DamageResult result =
            BattleExtensions::BulletDamage(_game, _profile, pse, bullet, hero, attack, false, _services);
        if (result.hit) {
            HeroHurt();
            _progress.statisticsRoom()->bulletDamage[lib.id] += result.damage;
        }
    }
    // The bullet is used up by the contact, even when the hero was protected or the room was
    // already cleared.
    if (lib.destroyOnCollision) bullet.isDestroyed(true);
    Splash(_game, bullet.position()->value);
    // The freeze does not ask whether the hit landed. The shooter is looked up by id because it
    // may be gone before its bullet arrives.
    if (!Active(_progress, UpgradeLogicType::PLAYER_DMG_ENEMY_FREEZE)) return;
    if (GameEntity* shooter = ContextsExtensions::GetEntityWithId(_game, bullet.owner()->value))
        FreezeEnemy(*shooter);
}

void BattleSystem::FreezeEnemy(GameEntity& enemy) {
    if (IsBoss(enemy)) return;
    // Replacing starts the full duration again for an enemy that is already frozen.
    enemy.ReplaceFreeze(Pse(_progress).freezeStat()->duration);
    BattleExtensions::AddEffectView(enemy, EffectViewType::FREEZE);
}

void BattleSystem::WeaponsOnEnemies(GameEntity& hero) {
    for (GameEntity& weapon : _weapons.Snapshot()) {
        const std::vector<int>& touched = weapon.trigger()->enter;
        for (std::size_t i = 0; i < touched.size(); ++i) {
            GameEntity* target = ContextsExtensions::GetEntityWithId(_game, touched[i]);
            if (target != nullptr && target->hasEnemy()) WeaponHit(hero, weapon, *target);
        }
    }
}

// Everything after the damage happens whether it landed or not: a dying enemy still takes the
// statuses and still counts for the chain.
void BattleSystem::WeaponHit(GameEntity& hero, GameEntity& weapon, GameEntity& target) {
    ProgressEntity& pse = Pse(_progress);
    // The attack is worked out before ChainOn weakens the weapon, so this target takes the
    // strength the weapon arrived with.
    const float attack =
        BattleExtensions::AttackCoef(pse, target.enemy()->data.lib->group) * weapon.attack()->value;
    const DamageResult result =
        BattleExtensions::Damage(_game, _profile, pse, &hero, target, attack, false, _services);
    _progress.statisticsRoom()->playerDamage += result.damage;
    // The gain is divided by boost().max, while HeroHurt subtracts damageDown as it stands.
    _progress.boost()->to += boost().hitAdd / boost().max;
    Splash(_game, target.position()->value);
    if (target.enemy()->data.lib->bounceable) KnockBack(target, weapon.position()->value);

    if (Active(_progress, UpgradeLogicType::FROST)) {
        target.ReplaceFrost(pse.frostStat()->duration);
        BattleExtensions::AddEffectView(target, EffectViewType::FROST);
    }
    // Poison and fire build on the hero's attack stat, not on the weapon's, so a weapon weakened
    // by chaining still applies them in full. An attack of 50 with a perc of 0.2 passes on 10.
    const float heroAttack = pse.attackStat()->current;
    if (Active(_progress, UpgradeLogicType::POISON)) {
        const PoisonStatComponent& poison = *pse.poisonStat();
        DamageOverTime::Renew<PoisonComponent>(target, poison.duration, poison.interval,
                                               heroAttack * poison.perc);
    }
    if (Active(_progress, UpgradeLogicType::FIRE)) {
        const FireStatComponent& fire = *pse.fireStat();
        DamageOverTime::Renew<FireComponent>(target, fire.duration, fire.interval, heroAttack * fire.perc);
    }
    // Chaining comes last because it changes the weapon's attack and direction, and the test below
    // depends on the count it leaves.
    ChainOn(weapon, target);
    if (weapon.chain()->value < 0 && !Active(_progress, UpgradeLogicType::WEAPON_SPECTRAL))
        weapon.isDestroyed(true);
}

void BattleSystem::ChainOn(GameEntity& weapon, GameEntity& target) {
    ChainComponent& chain = *weapon.chain();
    // A weapon that starts with 2 can turn to a new enemy after its first and second hits, and its
    // third brings the count to -1. From then on attack and direction stay as they are, which is
    // how a spectral weapon flies on.
    if (--chain.value < 0) return;
    // The struck enemy is noted before the search, or it would be the nearest candidate itself.
    chain.enemies.push_back(target.id()->value);
    // With a downCoef of 0.7, an attack of 100 becomes 70 after one link and 49 after two.
    weapon.attack()->value *= Pse(_progress).chainStat()->downCoef;

    const engine::Vec2 from = weapon.position()->value;
    GameEntity* next = nullptr;
    float nearest = std::numeric_limits<float>::infinity();
    for (GameEntity& enemy : _enemies.Snapshot()) {
        // Dying and inactive enemies are no use as targets, so the weapon does not turn towards
        // them.
        if (enemy.hasDeath() || !enemy.active()->value) continue;
        if (std::find(chain.enemies.begin(), chain.enemies.end(), enemy.id()->value) != chain.enemies.end())
            continue;
        const float distance = glm::distance(from, enemy.position()->value);
        if (distance < nearest) {  // the first of equals wins
            nearest = distance;
            next = &enemy;
        }
    }
    // With nobody left to strike, the count is forced to -1, so WeaponHit ends the weapon just as
    // if its links were used up, unless it is spectral.
    if (next != nullptr)
        weapon.direction()->value = engine::UnitOrZero(next->position()->value - from);
    else
        chain.value = -1;
}

void BattleSystem::ContactsOnHero(GameEntity& hero) {
    if (!hero.hasTrigger()) return;
    ProgressEntity& pse = Pse(_progress);
    const std::vector<int>& touched = hero.trigger()->enter;
    for (std::size_t i = 0; i < touched.size(); ++i) {
        GameEntity* other = ContextsExtensions::GetEntityWithId(_game, touched[i]);
        if (other == nullptr) continue;
        if (other->isTrap()) {
            // Trap damage is scaled by the hero's trap defence alone; the enemy coefficients play
            // no part.
            const float attack = globals().trapDamage * pse.trapDefStat()->current;
            const DamageResult result =
                BattleExtensions::Damage(_game, _profile, pse, other, hero, attack, false, _services);
            // When several things touch the hero in one frame, the first hit can leave him
            // invulnerable. The others then skip this block, but a trap still shows its splash.
            if (result.hit) {
                HeroHurt();
                _progress.statisticsRoom()->trapDamage += result.damage;
            }
            Splash(_game, other->position()->value);
        }
        if (other->hasEnemy()) EnemyTouch(hero, *other);
    }
}

// A touching enemy is pushed off and, with the freeze upgrade, frozen, even when the hero is
// protected and takes nothing.
void BattleSystem::EnemyTouch(GameEntity& hero, GameEntity& enemy) {
    ProgressEntity& pse = Pse(_progress);
    const LibEnemy& lib = *enemy.enemy()->data.lib;
    // A touch uses the attack from the enemy's library record, where a bullet uses the attack
    // component it carries.
    const float attack = pse.enemyAttackCoef()->value * globals().enemyHealthCoef *
                         BattleExtensions::PlayerMeleeDefense(pse, hero) * lib.attack;
    const DamageResult result =
        BattleExtensions::Damage(_game, _profile, pse, &enemy, hero, attack, false, _services);
    if (result.hit) {
        HeroHurt();
        _progress.statisticsRoom()->meleeDamage[lib.id] += result.damage;
        const float reflect = pse.meleeDmgReflectStat()->current;
        if (reflect > 0) {
            // The reflected part is a hit of its own with the hero as owner, so his bonuses and
            // the critical rolls apply to it. With 20 taken and a reflect of 0.5, it starts from
            // 10.
            const DamageResult back = BattleExtensions::Damage(_game, _profile, pse, &hero, enemy,
                                                               result.damage * reflect, false, _services);
            _progress.statisticsRoom()->playerDamage += back.damage;
        }
    }
    KnockBack(enemy, hero.position()->value);
    if (Active(_progress, UpgradeLogicType::PLAYER_DMG_ENEMY_FREEZE)) FreezeEnemy(enemy);
}
