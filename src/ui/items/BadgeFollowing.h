#pragma once
/// The cells that follow the Global BadgeRefresh while they are enabled register and leave here.

#include "ecs/Contexts.h"
#include "ecs/state/GlobalListeners.h"

namespace BadgeFollowing {

/// Registers the listener; false when there is no BadgeRefresh to follow yet.
inline bool Follow(IBadgeRefreshListener& listener) {
    GlobalEntity* entity = Contexts::sharedInstance().global().badgeRefreshEntity();
    if (entity != nullptr) entity->AddBadgeRefreshListener(listener);
    return entity != nullptr;
}

inline void Leave(IBadgeRefreshListener& listener) {
    if (GlobalEntity* entity = Contexts::sharedInstance().global().badgeRefreshEntity())
        entity->RemoveBadgeRefreshListener(listener);
}

}  // namespace BadgeFollowing
