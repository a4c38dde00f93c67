/*
 * Each frame first turns experience into levels and owed upgrades, then pays out at most one of
 * them by opening the choice. The owed count lives in the run's UpgradeLevel component, so several
 * levels gained at once are paid over later frames.
 */
#include "battle/upgrades/UpgradeLevelSystem.h"

#include <algorithm>

#include "battle/combat/BattleExtensions.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "profile/records/AbExtensions.h"

namespace {

/// A/B index meaning "no index": the coefficient's default.
constexpr int DEFAULT_INDEX = -1;

// The UPGRADE state fails this test, which holds back the next owed choice until the state returns
// to BATTLE or PAUSE.
bool LevelsRun(GlobalContext& global) {
    if (!global.hasLevelState()) return false;
    const LevelState state = global.levelState()->value;
    return state == LevelState::BATTLE || state == LevelState::PAUSE;
}

/// The lower of the library's cap and the A/B group's.
int MaxLevel(ProfileContext& profile, const LibPlayer& player) {
    // A profile without a group uses the library's cap. A group can lower that cap but not raise
    // it.
    if (!profile.hasAb()) return player.maxLevel;
    const float groupCap = AbExtensions::GetValue(*profile.ab(), ABCoefType::PLAYER_MAX_LEVEL, DEFAULT_INDEX);
    return std::min(engine::TruncateToInt(groupCap), player.maxLevel);
}

/// Levels gained while the experience is strictly above the need of the level; returns whether
/// any was. Experience at the top level piles up.
bool GainLevels(UpgradeLevelComponent& run, const LibPlayer& player, int maxLevel) {
    bool gained = false;
    const std::vector<int> noNeeds;
    const std::vector<int>& needs = player.levelExps ? *player.levelExps : noNeeds;
    // The level is the index of its own need, so the list's length also limits it. With needs 10
    // and 20, level 0 and experience 35, the loop leaves level 2, experience 5 and two more owed;
    // experience of exactly 10 gains nothing.
    while (run.level < maxLevel && run.level >= 0 && run.level < static_cast<int>(needs.size())) {
        const int need = needs[static_cast<std::size_t>(run.level)];
        if (run.experience <= need) break;
        run.experience -= need;
        run.level += 1;
        run.upgrades += 1;
        gained = true;
    }
    return gained;
}

}  // namespace

void UpgradeLevelSystem::Execute() {
    GameContext& game = _contexts.game();
    GlobalContext& global = _contexts.global();
    ProgressContext& progress = _contexts.progress();
    if (!game.hasLevel() || !LevelsRun(global) || !progress.hasUpgradeLevel()) return;
    if (!global.hasLibrary() || !global.library()->library->player) return;
    const LibPlayer& player = *global.library()->library->player;

    UpgradeLevelComponent& run = *progress.upgradeLevel();
    const bool gained = GainLevels(run, player, MaxLevel(_contexts.profile(), player));
    if (run.upgrades > 0) {
        run.upgrades -= 1;
        global.ReplaceLevelState(LevelState::UPGRADE);
        GameEntity* hero = game.playerEntity();
        ProgressEntity* state = progress.playerStateEntity();
        if (hero != nullptr && hero->hasHealth() && state != nullptr && state->hasLevelUpHealStat())
            BattleExtensions::Heal(game, *hero, state->levelUpHealStat()->current);
    } else if (!gained) {
        return;
    }
    // The run reference points at the component being replaced, so its edited values are copied
    // out first.
    const UpgradeLevelComponent values = run;
    progress.ReplaceUpgradeLevel(values.experience, values.level, values.upgrades);
}
