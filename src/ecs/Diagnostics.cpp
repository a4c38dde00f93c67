#include "ecs/Diagnostics.h"

#include "ecs/Contexts.h"

// Every component with a change event has a listener list; the catalogues name them all.
#define CENSUS_C(Name, name, KIND)
#define CENSUS_E(Name, name, KIND) \
    if (entity.has##Name##Listener()) census.listeners += entity.name##Listener()->value.size();
#define CENSUS_EP(Name, name, KIND, Prefix, prefix)                        \
    if (entity.has##Prefix##Name##Listener()) {                            \
        census.listeners += entity.prefix##Name##Listener()->value.size(); \
    }
// EntityClass names a type, which can't stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define CENSUS_OF(CATALOGUE, EntityClass, context)       \
    for (engine::Entity * base : (context).entities()) { \
        auto& entity = static_cast<EntityClass&>(*base); \
        (void)entity; /* a context may have no events */ \
        ++census.entities;                               \
        CATALOGUE(CENSUS_C, CENSUS_E, CENSUS_EP)         \
    }
// NOLINTEND(bugprone-macro-parentheses)

namespace ecs {

Census TakeCensus(Contexts& contexts) {
    Census census;
    CENSUS_OF(GAME_COMPONENTS, GameEntity, contexts.game())
    CENSUS_OF(INPUT_COMPONENTS, InputEntity, contexts.input())
    CENSUS_OF(GLOBAL_COMPONENTS, GlobalEntity, contexts.global())
    CENSUS_OF(PROFILE_COMPONENTS, ProfileEntity, contexts.profile())
    CENSUS_OF(PROGRESS_COMPONENTS, ProgressEntity, contexts.progress())
    return census;
}

}  // namespace ecs
