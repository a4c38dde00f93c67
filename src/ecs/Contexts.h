#pragma once
/// The one root of the entity-component layer: the five contexts, made in the order game, global,
/// input, profile, progress, and the Game context's index "Id". Systems are built with it; views,
/// screens and the profile rules reach it through sharedInstance().

#include <array>
#include <memory>
#include <string_view>

#include "ecs/battle/GameContext.h"
#include "ecs/battle/InputContext.h"
#include "ecs/state/GlobalContext.h"
#include "ecs/state/ProfileContext.h"
#include "ecs/state/ProgressContext.h"

class Contexts final {
public:
    /// The name of the Game context's primary index by id.
    static constexpr std::string_view Id = "Id";

    Contexts();

    /// The process-wide root, made on first use.
    static Contexts& sharedInstance();
    static void sharedInstance(std::unique_ptr<Contexts> contexts);

    GameContext& game() { return _game; }
    GlobalContext& global() { return _global; }
    InputContext& input() { return _input; }
    ProfileContext& profile() { return _profile; }
    ProgressContext& progress() { return _progress; }

    /// game, global, input, profile, progress.
    std::array<engine::ContextBase*, 5> allContexts() {
        return {&_game, &_global, &_input, &_profile, &_progress};
    }
    /// Resets each context, in that order: every entity destroyed, creation indices from 0.
    void Reset();

    /// The context whose entities are of class E.
    template <class E>
    engine::Context<E>& contextOf() {
        if constexpr (std::is_same_v<E, GameEntity>)
            return _game;
        else if constexpr (std::is_same_v<E, GlobalEntity>)
            return _global;
        else if constexpr (std::is_same_v<E, InputEntity>)
            return _input;
        else if constexpr (std::is_same_v<E, ProfileEntity>)
            return _profile;
        else
            return _progress;
    }

private:
    void InitializeEntityIndices();

    GameContext _game;
    GlobalContext _global;
    InputContext _input;
    ProfileContext _profile;
    ProgressContext _progress;
};

/// Entities by id.
namespace ContextsExtensions {
/// The living Game entity whose Id holds `value`, or none.
GameEntity* GetEntityWithId(GameContext& context, int value);
}  // namespace ContextsExtensions

/// Gives every Game entity an Id equal to its creation index, from inside create-entity.
namespace ContextsIdExtensions {
/// Once, before the first Game entity; a second call would subscribe a second time.
void SubscribeId(Contexts& contexts);
void AddId(engine::ContextBase& context, engine::Entity& entity);
}  // namespace ContextsIdExtensions
