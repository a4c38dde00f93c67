#pragma once
/// The shop's profile state: the runtime state of each offer, the timed reward's day cycle and
/// its take. Times are local-clock ticks (engine/core/Clock.h), handed in as `now`.
///
/// The timed reward can be taken after a wait that depends on the takes of its day
/// (parameters 2 to 5 after 0 to 3 takes); after the fourth the next take is at midnight. No
/// wait reaches past the midnight after the last take, and a take on the day that the next take
/// time falls on continues the count. The day logic trusts the local clock.

#include "ecs/Contexts.h"
#include "ecs/state/ProfileComponents.h"
#include "engine/core/Clock.h"

class SaveFile;

namespace ShopExtensions {

/// Parameters of a timed reward.
constexpr std::size_t REWARD_ENERGY = 0;
constexpr std::size_t REWARD_GOLD = 1;
constexpr std::size_t FIRST_WAIT = 2;
constexpr int WAITS = 4;  // takes of a day before the reward waits for midnight

/// A new state for an offer, already checked.
ShopItemState NewState(const LibShopItem& lib, engine::Ticks now);
/// A timed reward without arrays counts as taken now, on no take of its day; then the badge
/// state is noted.
void Check(ShopItemState& state, engine::Ticks now);
/// Repairs the shop against the library: states of offers that left it are dropped, offers
/// without a state get one, every state is checked.
void Check(ShopComponent& shop, const LibraryData& ld, engine::Ticks now);

/// When the timed reward can be taken next.
engine::Ticks NextDate(const ShopItemState& state, engine::Ticks now);
/// A timed reward whose next take time has passed.
bool IsBadge(const ShopItemState& state, engine::Ticks now);
/// Active, and bought fewer times than its count.
bool IsAvailable(const ShopComponent& shop, const LibShopItem& offer);
/// The state of this very offer, or none.
ShopItemState* StateOf(ShopComponent& shop, const LibShopItem& offer);

/// The take of the time-reward button: counts the take, adds its energy (uncapped) and gold,
/// saves, raises the TIME_REWARD badge and reports it.
void TakeTimeReward(Contexts& contexts, ShopItemState& state, SaveFile& saveFile, engine::Ticks now);

}  // namespace ShopExtensions
