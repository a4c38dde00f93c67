/*
 * Keeps the process-wide root in a function-local static and registers the id index while a root
 * is being constructed. Ids come from a handler on the Game context's entity-created event, and
 * lookups by id go through that index, which is built over the group of entities that have an Id.
 */
#include "ecs/Contexts.h"

#include "ecs/battle/GameComponents.h"
#include "engine/entities/EntitiesError.h"
#include "engine/entities/PrimaryEntityIndex.h"

namespace {

using IdIndex = engine::PrimaryEntityIndex<GameEntity, IdComponent, int>;

std::unique_ptr<Contexts>& SharedRoot() {
    static std::unique_ptr<Contexts> root;
    return root;
}

int IdOf(const IdComponent& id) {
    return id.value;
}

}  // namespace

Contexts::Contexts() {
    InitializeEntityIndices();
}

Contexts& Contexts::sharedInstance() {
    std::unique_ptr<Contexts>& root = SharedRoot();
    if (!root) root = std::make_unique<Contexts>();
    return *root;
}

// The previous root is destroyed here, so references taken from it dangle. After a null argument
// the next sharedInstance() call builds a new root.
void Contexts::sharedInstance(std::unique_ptr<Contexts> contexts) {
    SharedRoot() = std::move(contexts);
}

void Contexts::Reset() {
    for (engine::ContextBase* context : allContexts()) context->Reset();
}

void Contexts::InitializeEntityIndices() {
    _game.AddEntityIndex(std::make_unique<IdIndex>(std::string(Id), _game.GetGroup(GameMatcher::Id()),
                                                   GameComponentsLookup::Id, IdOf));
}

GameEntity* ContextsExtensions::GetEntityWithId(GameContext& context, int value) {
    return context.GetEntityIndex<IdIndex>(Contexts::Id).GetEntity(value);
}

void ContextsIdExtensions::SubscribeId(Contexts& contexts) {
    contexts.game().SubscribeEntityCreated(AddId);
}

void ContextsIdExtensions::AddId(engine::ContextBase& context, engine::Entity& entity) {
    auto* game = dynamic_cast<GameEntity*>(&entity);
    if (game == nullptr)
        throw engine::EntitiesError("Could not add an Id to " + entity.ToString() + " of " +
                                    std::string(context.name()) + ": it is not a Game entity.");
    // Creation indices restart at 0 on Reset, so an id kept across it may name another entity.
    game->ReplaceId(entity.creationIndex());
}
