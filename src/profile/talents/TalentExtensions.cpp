/*
 * Works out a talent's price and lock from its library record and the profile's talents, and
 * carries out the upgrade. Upgrade passes through CanUpgrade first, so a refused talent costs no
 * gold and keeps its level.
 */
#include "profile/talents/TalentExtensions.h"

#include <algorithm>
#include <limits>

#include "ecs/state/ProfileComponents.h"
#include "library/UpgradeRecords.h"
#include "profile/ProfileAnalytics.h"
#include "profile/items/ProfileExtensions.h"

namespace TalentExtensions {

TalentProfile NewTalent(const LibTalent& lib) {
    return TalentProfile{.lib = &lib, .level = 1};
}

int GetPrice(const TalentProfile& talent) {
    // Multiplied as long long because the product can exceed int: a levelCost of 1,000,000 at
    // level 3,000 gives 3,000,000,000, clamped to 2,147,483,647.
    const long long price = static_cast<long long>(talent.lib->levelCost) * talent.level;
    return static_cast<int>(
        std::clamp<long long>(price, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool IsLocked(const TalentProfile& talent, ProfileContext& profile) {
    int highest = 0;
    for (const TalentProfile& other : profile.talents()->value) highest = std::max(highest, other.level);
    return highest < talent.lib->unlockLevel;
}

bool CanUpgrade(const TalentProfile& talent, Contexts& contexts) {
    if (talent.level == talent.lib->maxLevel) return false;
    if (IsLocked(talent, contexts.profile())) return false;
    return ProfileExtensions::EnoughGold(contexts.profile(), GetPrice(talent));
}

bool Upgrade(TalentProfile& talent, Contexts& contexts) {
    if (!CanUpgrade(talent, contexts)) return false;
    // Paid before the level rises, since the price follows the current level: with levelCost 100,
    // going from 2 to 3 costs 200, not 300.
    ProfileExtensions::MinusGold(contexts.profile(), contexts.global(), GetPrice(talent));
    talent.level += 1;
    ProfileAnalytics::TalentUpgraded(talent.lib->name.value_or(""), talent.level);
    TutorialComponent& tutorial = *contexts.profile().tutorial();
    tutorial.talentMaxLevel = std::max(tutorial.talentMaxLevel, talent.level);
    return true;
}

}  // namespace TalentExtensions
