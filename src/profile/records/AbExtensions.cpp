/*
 * Looks up group coefficients with fallbacks for absent data and keeps the best-run list long
 * enough for the dungeons. Reads beyond a list give a default, and writes beyond the best-run list
 * make it grow.
 */
#include "profile/records/AbExtensions.h"

#include "profile/ProfileLibrary.h"

namespace AbExtensions {

const LibAbCoef* GetCoef(const AbComponent& ab, ABCoefType type) {
    return ProfileLibrary::Coef(ab.group, type);
}

float GetValue(const AbComponent& ab, ABCoefType type, int index) {
    constexpr float NO_COEFFICIENT = 1.0f;
    const LibAbCoef* coef = GetCoef(ab, type);
    if (coef == nullptr) return NO_COEFFICIENT;
    // With three values, index 2 gives the last one, and 3 or -1 gives the coefficient's def.
    if (index < 0 || !coef->values || index >= static_cast<int>(coef->values->size())) return coef->def;
    return (*coef->values)[static_cast<std::size_t>(index)];
}

}  // namespace AbExtensions

namespace DungeonsExtensions {

void Check(DungeonsComponent& dungeons, const LibraryData& ld) {
    const LibAbCoef* list = ProfileLibrary::Coef(ld.GetAbGroup(FALLBACK_GROUP_ID), ABCoefType::DUNGEONS);
    // A missing group or coefficient counts as 0 dungeons. The list is padded and never cut, so
    // longer records survive.
    const int count = list ? list->count : 0;
    while (static_cast<int>(dungeons.bestRuns.size()) < count) dungeons.bestRuns.push_back(0);
}

int BestRun(const DungeonsComponent& dungeons, int index) {
    if (index < 0 || index >= static_cast<int>(dungeons.bestRuns.size())) return 0;
    return dungeons.bestRuns[static_cast<std::size_t>(index)];
}

void RaiseBestRun(DungeonsComponent& dungeons, int index, int floors) {
    if (index < 0) return;
    // Position 4 in a list of two grows it to five entries, even if floors is 0.
    if (index >= static_cast<int>(dungeons.bestRuns.size()))
        dungeons.bestRuns.resize(static_cast<std::size_t>(index) + 1, 0);
    int& best = dungeons.bestRuns[static_cast<std::size_t>(index)];
    if (best < floors) best = floors;
}

}  // namespace DungeonsExtensions
