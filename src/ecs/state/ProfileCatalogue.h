#pragma once
/// The Profile context's components (see ecs/ComponentLookup.h); the structs are in
/// ProfileComponents.h. The order of the lines is free: indices come from the class names.

#define PROFILE_COMPONENTS(C, E, EP)                      \
    E(Ab, ab, UNIQUE)                                     \
    E(Bag, bag, UNIQUE)                                   \
    EP(Crystal, crystal, UNIQUE_SHARED, Profile, profile) \
    E(Dungeons, dungeons, UNIQUE)                         \
    EP(Energy, energy, UNIQUE_SHARED, Profile, profile)   \
    E(Equip, equip, UNIQUE)                               \
    C(FreeRevive, freeRevive, UNIQUE)                     \
    EP(Gold, gold, UNIQUE_SHARED, Profile, profile)       \
    E(RunProgress, runProgress, UNIQUE)                   \
    C(SaveEnabled, saveEnabled, UNIQUE)                   \
    E(Shop, shop, UNIQUE)                                 \
    E(Statistics, statistics, UNIQUE)                     \
    E(Talents, talents, UNIQUE)                           \
    E(Tutorial, tutorial, UNIQUE)
