#pragma once
/// The rules of a learnt talent: its price, its lock by the highest level of all talents, and the
/// upgrade. They never save; the talents screen and the upgrade popup do.

#include "ecs/Contexts.h"

struct TalentProfile;

namespace TalentExtensions {

/// A new talent: level 1.
TalentProfile NewTalent(const LibTalent& lib);

/// levelCost x level, saturating.
int GetPrice(const TalentProfile& talent);
/// Locked while the highest level among all talents is below the talent's unlockLevel.
bool IsLocked(const TalentProfile& talent, ProfileContext& profile);
/// Not at maxLevel (an equality test: a level above it is not stopped), not locked, and the
/// purse holds the price.
bool CanUpgrade(const TalentProfile& talent, Contexts& contexts);
/// Pays the price, raises the level and Tutorial.talentMaxLevel, reports "Upgrade talent".
bool Upgrade(TalentProfile& talent, Contexts& contexts);

}  // namespace TalentExtensions
