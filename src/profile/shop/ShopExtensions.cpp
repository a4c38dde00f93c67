/*
 * Creates and repairs the states of the shop's offers, works out when a timed reward is due and
 * carries out its take. A timed reward keeps the time of its last take in longVals[0] and the
 * number of takes in intVals[0]. Check fills these arrays, and NextDate and TakeTimeReward read
 * them with at(0), which throws on an empty array, so a state has to be checked before it reaches
 * them. States are tied to their offers by the address of the library entry.
 */
#include "profile/shop/ShopExtensions.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "library/LibraryData.h"
#include "profile/ProfileAnalytics.h"
#include "profile/items/ProfileExtensions.h"
#include "profile/save/SaveExtensions.h"

namespace {

bool IsTimeReward(const ShopItemState& state) {
    return state.lib != nullptr && state.lib->type == ShopItemType::TIME_REWARD;
}

// A missing parameter reads as 0, which for a wait means no wait at all.
float Parameter(const LibShopItem& offer, std::size_t index) {
    if (!offer.parameters || index >= offer.parameters->size()) return 0.0f;
    return (*offer.parameters)[index];
}

engine::Ticks Seconds(float seconds) {
    return engine::TruncateToInt64(static_cast<double>(seconds) *
                                   static_cast<double>(engine::TICKS_PER_SECOND));
}

/// Days since the first of January of the moment's year.
int DayOfYear(engine::Ticks ticks) {
    const engine::CivilTime civil = engine::CivilFromTicks(ticks);
    // Counted from midnight to midnight, so the first of January gives 0 and the third of February
    // 33.
    const engine::Ticks newYear = engine::TicksFromCivil({.year = civil.year, .month = 1, .day = 1});
    return static_cast<int>((engine::StartOfDay(ticks) - newYear) / engine::TICKS_PER_DAY);
}

}  // namespace

namespace ShopExtensions {

ShopItemState NewState(const LibShopItem& lib, engine::Ticks now) {
    ShopItemState state;
    // The address is kept, so the library must outlive the state.
    state.lib = &lib;
    Check(state, now);
    return state;
}

void Check(ShopItemState& state, engine::Ticks now) {
    if (IsTimeReward(state)) {
        if (state.longVals.empty()) state.longVals = {now};
        if (state.intVals.empty()) state.intVals = {0};
        if (state.boolVals.empty()) state.boolVals = {false};
    }
    // Must follow the filling above, because IsBadge reads the arrays.
    state.prevBadge = IsBadge(state, now);
}

void Check(ShopComponent& shop, const LibraryData& ld, engine::Ticks now) {
    std::erase_if(shop.itemStates, [](const ShopItemState& state) { return state.lib == nullptr; });
    for (const LibShopItem& offer : LibEntries(ld.shopItems)) {
        if (StateOf(shop, offer) != nullptr) continue;
        ShopItemState& state = shop.itemStates.emplace_back();
        state.lib = &offer;
    }
    for (ShopItemState& state : shop.itemStates) Check(state, now);
}

engine::Ticks NextDate(const ShopItemState& state, engine::Ticks now) {
    const engine::Ticks last = state.longVals.at(0);
    const engine::Ticks midnight = engine::StartOfDay(last) + engine::TICKS_PER_DAY;
    const int takes = state.intVals.at(0);
    engine::Ticks next = 0;
    if (takes < WAITS)
        next =
            last + Seconds(Parameter(*state.lib, FIRST_WAIT + static_cast<std::size_t>(std::max(takes, 0))));
    else
        next = DayOfYear(last) == DayOfYear(now) ? midnight : last;
    return std::min(next, midnight);
}

bool IsBadge(const ShopItemState& state, engine::Ticks now) {
    // The type is tested first, since other offers may have no arrays for NextDate to read.
    return IsTimeReward(state) && NextDate(state, now) < now;
}

bool IsAvailable(const ShopComponent& shop, const LibShopItem& offer) {
    // Looked up with find, so an offer never bought counts as 0 and gets no entry.
    const auto bought = shop.iapBuyCount.find(offer.skuId);
    return offer.active && (bought == shop.iapBuyCount.end() ? 0 : bought->second) < offer.count;
}

ShopItemState* StateOf(ShopComponent& shop, const LibShopItem& offer) {
    auto found = std::ranges::find_if(shop.itemStates,
                                      [&](const ShopItemState& state) { return state.lib == &offer; });
    return found == shop.itemStates.end() ? nullptr : &*found;
}

void TakeTimeReward(Contexts& contexts, ShopItemState& state, SaveFile& saveFile, engine::Ticks now) {
    // Worked out before the count and time below are changed, since NextDate depends on both.
    const bool sameDay = engine::CivilFromTicks(NextDate(state, now)).day == engine::CivilFromTicks(now).day;
    state.intVals.at(0) = sameDay ? state.intVals.at(0) + 1 : 1;
    state.longVals.at(0) = now;
    ProfileContext& profile = contexts.profile();
    const EnergyComponent energy = *profile.energy();
    const int addedEnergy = engine::TruncateToInt(Parameter(*state.lib, REWARD_ENERGY));
    // The restore time is passed on unchanged, so a refill under way keeps its pace. If the reward
    // fills the energy, EnergySystem sets it to 0.
    profile.ReplaceEnergy(engine::SaturatingAdd(energy.value, addedEnergy), energy.restoreTime);
    const int addedGold = engine::TruncateToInt(Parameter(*state.lib, REWARD_GOLD));
    profile.ReplaceGold(engine::SaturatingAdd(profile.gold()->value, addedGold));
    SaveExtensions::Save(profile, saveFile);
    ProfileExtensions::RaiseBadge(contexts.global(), BadgeRefreshType::TIME_REWARD);
    ProfileAnalytics::TookTimeReward();
}

}  // namespace ShopExtensions
