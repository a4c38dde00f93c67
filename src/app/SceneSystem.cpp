/*
 * Turns scene requests into records and moves each record through its load states while the
 * loading overlay covers the screen. Execute takes in the requests, adjusts the overlay's state
 * from what is pending, and starts the routines once the overlay reports PROGRESS. The routines
 * finish on later frames and call back into Loaded or Unloaded, which find their record again by
 * name and state. Cleanup must follow Execute in the same frame, or the requests would be taken
 * twice.
 */
#include "app/SceneSystem.h"

#include <vector>

#include "ecs/state/GlobalComponents.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "widgets/SceneController.h"

SceneSystem::SceneSystem(Contexts& contexts, engine::World& world, engine::Behaviour& host)
    : _global(contexts.global()),
      _world(world),
      _host(host),
      _scenes(_global.GetGroup(GlobalMatcher::Scene())),
      _actions(_global.GetGroup(GlobalMatcher::SceneAction())) {}

// The name and callback are taken by value because the coroutine outlives the call that starts it;
// references to the caller's temporaries would dangle after the first suspension.
engine::Routine SceneSystem::LoadScene(engine::World& world, std::string name,
                                       std::function<void()> complete) {
    co_await engine::WaitFor(world.LoadSceneAsync(name));
    if (complete) complete();
}

engine::Routine SceneSystem::UnloadScene(engine::World& world, std::string name,
                                         std::function<void()> complete) {
    co_await engine::WaitFor(world.UnloadSceneAsync(name));
    if (complete) complete();
}

void SceneSystem::Execute() {
    TakeRequests();
    bool pending = false;
    // Records whose load or unload is still running count as pending too. A finished unload
    // destroys its record, so it stops counting.
    for (GlobalEntity& record : _scenes.Snapshot())
        pending = pending || record.scene()->loadState != SceneLoadState::LOADED;
    if (!_global.hasLoading()) _global.ReplaceLoading(LoadingState::NONE);
    const LoadingState loading = _global.loading()->value;
    if (pending && loading == LoadingState::NONE) _global.ReplaceLoading(LoadingState::START);
    if (!pending && loading == LoadingState::PROGRESS) _global.ReplaceLoading(LoadingState::END);
    // Read again, since the lines above may just have changed it. A first request moves NONE to
    // START and starts nothing in that frame; the work begins once the state has been set to
    // PROGRESS elsewhere.
    if (_global.loading()->value == LoadingState::PROGRESS) StartPending();
}

void SceneSystem::TakeRequests() {
    // A load in place of the others replaces only the scenes recorded before this frame's requests.
    std::vector<GlobalEntity*> before;
    for (GlobalEntity& record : _scenes.Snapshot()) before.push_back(&record);
    for (GlobalEntity& request : _actions.Snapshot()) {
        const SceneActionComponent action = *request.sceneAction();
        if (action.action == SceneActionType::LOAD) {
            if (!action.add)
                for (GlobalEntity* record : before) record->scene()->loadState = SceneLoadState::WAIT_UNLOAD;
            _global.CreateEntity().AddScene(action.name, action.state, static_cast<SceneController*>(nullptr),
                                            SceneLoadState::WAIT_LOAD);
        } else {
            // An unload reaches every record of its state, one that an earlier request of this
            // frame made included.
            for (GlobalEntity& record : _scenes.Snapshot())
                if (record.scene()->state == action.state)
                    record.scene()->loadState = SceneLoadState::WAIT_UNLOAD;
        }
    }
}

void SceneSystem::StartPending() {
    for (GlobalEntity& record : _scenes.Snapshot()) {
        SceneComponent& scene = *record.scene();
        if (scene.loadState == SceneLoadState::WAIT_UNLOAD) {
            // Changed before the routine starts, so the next frame does not start it again and the
            // completion can find the record under this state.
            scene.loadState = SceneLoadState::UNLOAD;
            _host.StartRoutine(
                UnloadScene(_world, scene.name, [this, name = scene.name] { Unloaded(name); }));
        } else if (scene.loadState == SceneLoadState::WAIT_LOAD) {
            scene.loadState = SceneLoadState::LOAD;
            _host.StartRoutine(LoadScene(_world, scene.name, [this, name = scene.name] { Loaded(name); }));
        }
    }
}

// The name alone is not enough: when a scene replaces itself, the old record and the new one share
// it and differ only in state.
GlobalEntity* SceneSystem::FindRecord(const std::string& name, SceneLoadState state) {
    for (GlobalEntity& record : _scenes.Snapshot())
        if (record.scene()->name == name && record.scene()->loadState == state) return &record;
    return nullptr;
}

void SceneSystem::Loaded(const std::string& name) {
    GlobalEntity* record = FindRecord(name, SceneLoadState::LOAD);
    // A record marked for unloading while its load was running is no longer in LOAD, so this
    // completion leaves it alone.
    if (record == nullptr) return;
    SceneComponent& scene = *record->scene();
    if (engine::Scene* loaded = _world.FindScene(name)) {
        scene.controller = dynamic_cast<SceneController*>(loaded->controller());
        // A scene that names no SceneController of its own is searched on its first root; the
        // controller stays null if there is none either.
        if (scene.controller == nullptr && loaded->rootCount() > 0)
            scene.controller = loaded->root(0).Get<SceneController>();
    }
    scene.loadState = SceneLoadState::LOADED;
    _global.ReplaceSceneState(scene.state);
}

void SceneSystem::Unloaded(const std::string& name) {
    if (GlobalEntity* record = FindRecord(name, SceneLoadState::UNLOAD)) record->Destroy();
}

void SceneSystem::Cleanup() {
    for (GlobalEntity& request : _actions.Snapshot()) request.Destroy();
}
