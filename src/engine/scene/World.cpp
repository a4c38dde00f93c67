/*
 * Runs the frame and drives the life of every scene object through it: building, waking, updating,
 * sleeping, destruction, and the loading of scenes. The activation code first settles the flags of
 * a whole tree and only then calls behaviours, because a callback may change the same tree again.
 * Sync is the usual gate to OnEnable and OnDisable, and it keeps the sorted update list in step.
 * Requests to destroy an object or change a scene are only queued when made; the Present stage
 * carries them out, away from the update pass.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace engine {

namespace {

// Destruction that causes more destruction is finished in the same frame, up to this many rounds;
// whatever is left then waits for the next frame rather than spinning.
constexpr int MAX_DESTROY_ROUNDS = 8;

// The update list's order: by update order, then by when each behaviour was enabled.
constexpr auto RUNS_EARLIER = [](const auto& a, const auto& b) {
    // Each enabling takes a new sequence number, so no two entries compare equal; Disable relies
    // on this to find an entry by binary search.
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
};

// Every object of the subtrees, parents before children.
std::vector<GameObject*> Subtrees(const std::vector<GameObject*>& tops) {
    std::vector<GameObject*> all;
    for (GameObject* top : tops) {
        const std::size_t first = all.size();
        all.push_back(top);
        // The list doubles as the queue of a breadth-first walk: it grows while it is read, hence
        // the index instead of an iterator and the size read anew each time.
        for (std::size_t i = first; i < all.size(); ++i) {
            for (std::size_t c = 0; c < all[i]->childCount(); ++c) all.push_back(&all[i]->child(c));
        }
    }
    return all;
}

}  // namespace

World::World(WorldContext context) : _context(std::move(context)) {
    _stages.Add(FrameStage::PerFrame, "behaviours", [this] { RunUpdates(); });
    _stages.Add(FrameStage::Routines, "delayed calls", [this] { _delayedCalls.Run(); });
    _stages.Add(FrameStage::Routines, "pool returns", [this] { _pool.RunDelayed(); });
    _stages.Add(FrameStage::Routines, "routines", [this] { _routines.RunWaits(); });
    _stages.Add(FrameStage::Present, "destruction", [this] { DestroyPending(); });
    _stages.Add(FrameStage::Present, "scene changes", [this] { RunSceneOperations(); });
    _stages.Add(FrameStage::EndOfFrame, "end-of-frame routines", [this] { _routines.RunEndOfFrame(); });
}

World::~World() {
    std::vector<GameObject*> roots;
    for (const auto& scene : _scenes) {
        for (std::size_t i = 0; i < scene->rootCount(); ++i) roots.push_back(&scene->root(i));
    }
    // The roots of all scenes go down in one call, so every OnDisable has run before the first
    // OnDestroy, across scenes too.
    DestroyTogether(std::move(roots));
    for (int round = 0; round < MAX_DESTROY_ROUNDS && !_doomed.empty(); ++round)
        DestroyTogether(std::exchange(_doomed, {}));
    // Scenes are freed before the modules, so objects still left in them go while the modules
    // exist.
    _scenes.clear();
    while (!_modules.empty()) _modules.pop_back();  // the last made first, as it may lean on earlier ones
}

void World::RunFrame(float realSeconds) {
    _time.Advance(realSeconds);
    // An object marked for destruction in a stage before Present is gone by the end of this frame;
    // one marked in EndOfFrame lasts until the next frame's Present.
    for (FrameStage stage :
         {FrameStage::Input, FrameStage::PerFrame, FrameStage::Routines, FrameStage::Motion,
          FrameStage::Physics, FrameStage::Present, FrameStage::EndOfFrame}) {
        _stages.Run(stage);
    }
}

// ---- Building -------------------------------------------------------------------------------

World::BuildScope::BuildScope(World& world) : _world(world), _exceptions(std::uncaught_exceptions()) {
    ++_world._buildDepth;
}

World::BuildScope::~BuildScope() {
    // Only the outermost scope wakes anything; a template built inside another just leaves its
    // objects in the shared list.
    if (--_world._buildDepth > 0) return;
    std::vector<GameObject*> built = std::exchange(_world._building, {});
    // Compared with the count at the start, not with zero: a scope opened while another exception
    // is already unwinding still completes normally.
    if (std::uncaught_exceptions() > _exceptions) return;  // half made: nothing of it wakes
    // All objects are marked first, because refreshing a parent also collects its children, and an
    // unmarked child would count as inactive. The later refresh of such a child then finds nothing
    // changed.
    for (GameObject* object : built) object->_built = true;
    for (GameObject* object : built) _world.Refresh(*object);
}

// Sets the new object's flags without calling anything. Inside a build it stays inactive until the
// scope closes; outside one it takes its state from its parent at once, and behaviours added later
// wake through Attached.
void World::Made(GameObject& object) {
    if (_buildDepth > 0) {
        object._built = false;
        _building.push_back(&object);
    } else {
        object._built = true;
    }
    const bool parentActive = object._parent ? object._parent->_activeInHierarchy : true;
    object._activeInHierarchy = object._built && object._activeSelf && parentActive;
}

// ---- Activation -----------------------------------------------------------------------------

void World::Refresh(GameObject& top) {
    const bool parentActive = top._parent ? top._parent->_activeInHierarchy : true;
    std::vector<GameObject*> changed;
    Collect(top, parentActive, changed);
    // Callbacks come after every flag is set, so each sees the whole tree in its new state; each
    // one checks again, as an earlier callback may have switched an object back.
    for (GameObject* object : changed) {
        if (object->_activeInHierarchy) {
            Wake(*object);
        } else {
            Sleep(*object);
        }
    }
}

void World::Collect(GameObject& object, bool parentActive, std::vector<GameObject*>& changed) {
    const bool active = object._built && object._activeSelf && parentActive && !object._dying;
    // A child's state depends only on its own flags and its parent's state, so below an unchanged
    // object there is nothing to update. Switching on a child of an inactive parent ends here,
    // without callbacks.
    if (active == object._activeInHierarchy) return;
    object._activeInHierarchy = active;
    changed.push_back(&object);
    for (const auto& child : object._children) Collect(*child, active, changed);
}

// Works in two passes, so every behaviour of the object has had OnCreate before the first
// OnEnable. Both passes stop as soon as a callback deactivates the object.
void World::Wake(GameObject& object) {
    // By index: a callback may add behaviours, which wake on their own.
    for (std::size_t i = 0; i < object._behaviours.size() && object._activeInHierarchy; ++i) {
        Behaviour& behaviour = *object._behaviours[i];
        // The skipped controller stays uncreated, so Sync in the second pass leaves it alone as
        // well; BuildScene creates it afterwards.
        if (behaviour._created || &behaviour == _deferredController) continue;
        // Set before the call, so that a nested Wake caused by OnCreate doesn't create the
        // behaviour twice.
        behaviour._created = true;
        behaviour.OnCreate();
    }
    for (std::size_t i = 0; i < object._behaviours.size() && object._activeInHierarchy; ++i) {
        Sync(*object._behaviours[i]);
    }
}

void World::Sleep(GameObject& object) {
    for (std::size_t i = 0; i < object._behaviours.size() && !object._activeInHierarchy; ++i) {
        Behaviour& behaviour = *object._behaviours[i];
        Sync(behaviour);
        // Outside the Sync test on purpose: a behaviour that was already disabled gets no
        // OnDisable here, but may still have routines running.
        _routines.StopAll(behaviour);
    }
}

void World::Sync(Behaviour& behaviour) {
    // All three conditions must hold. Comparing the result with _live, which records what the
    // behaviour was last told, makes repeated calls harmless.
    const bool live = behaviour._created && behaviour._enabled && behaviour._object->_activeInHierarchy;
    if (live && !behaviour._live) {
        Enable(behaviour);
    } else if (!live && behaviour._live) {
        Disable(behaviour);
    }
}

void World::Enable(Behaviour& behaviour) {
    behaviour._live = true;
    // The new sequence number puts a re-enabled behaviour behind the others of its order. The key
    // is stored because it must match the list entry later, even if the behaviour's update order
    // has changed by then.
    const UpdateEntry entry{&behaviour, behaviour._updateOrder, _updateSequence++};
    behaviour._updateKey = {entry.order, entry.sequence};
    // Inserting during the pass would shift entries under its index, so one could run twice or be
    // missed. A behaviour enabled by an Update therefore gets its own first Update in the next
    // frame.
    if (_updating) {
        _enabledDuringUpdate.push_back(entry);
    } else {
        InsertUpdate(entry);
    }
    behaviour.OnEnable();
}

void World::Disable(Behaviour& behaviour) {
    behaviour._live = false;
    // Found by its key in the sorted list, and only cleared: the next update pass compacts, so
    // that returning many pooled objects a frame stays cheap.
    const UpdateEntry key{&behaviour, behaviour._updateKey.first, behaviour._updateKey.second};
    auto found = std::lower_bound(_updates.begin(), _updates.end(), key, RUNS_EARLIER);
    if (found != _updates.end() && found->behaviour == &behaviour) {
        // The entry keeps its order and sequence, so the list stays sorted for further searches,
        // and a pass in progress skips it.
        found->behaviour = nullptr;
    } else {
        // Not in the sorted list, so it was enabled during the current pass and still waits in the
        // side list.
        for (UpdateEntry& entry : _enabledDuringUpdate) {
            if (entry.behaviour == &behaviour) entry.behaviour = nullptr;
        }
    }
    behaviour.OnDisable();
}

void World::Attached(Behaviour& behaviour) {
    GameObject& object = *behaviour._object;
    // On an inactive or unbuilt object nothing happens yet; Wake creates the behaviour when the
    // object becomes active.
    if (!object._activeInHierarchy) return;
    behaviour._created = true;
    behaviour.OnCreate();
    Sync(behaviour);
}

void World::InsertUpdate(const UpdateEntry& entry) {
    // With keys (0, 1), (0, 4) and (10, 2) in the list, a new (0, 7) goes between the last two.
    _updates.insert(std::upper_bound(_updates.begin(), _updates.end(), entry, RUNS_EARLIER), entry);
}

void World::RunUpdates() {
    _updating = true;
    for (std::size_t i = 0; i < _updates.size(); ++i) {
        if (Behaviour* behaviour = _updates[i].behaviour) behaviour->Update();
    }
    _updating = false;
    std::erase_if(_updates, [](const UpdateEntry& entry) { return !entry.behaviour; });
    // Entries cleared here belong to behaviours enabled and disabled again within one pass; they
    // never reach the sorted list.
    for (const UpdateEntry& entry : std::exchange(_enabledDuringUpdate, {})) {
        if (entry.behaviour) InsertUpdate(entry);
    }
}

// ---- Destruction ----------------------------------------------------------------------------

void World::MarkDestroyed(GameObject& object) {
    // Keeps an object from being queued twice. Until its destruction runs, it stays active and
    // goes on updating.
    if (object._destroyed) return;
    object._destroyed = true;
    _doomed.push_back(&object);
}

void World::DestroyPending() {
    for (int round = 0; round < MAX_DESTROY_ROUNDS && !_doomed.empty(); ++round) {
        // The list is emptied before any callback runs, so what the callbacks mark collects in a
        // fresh list for the next round.
        DestroyTogether(std::exchange(_doomed, {}));
    }
}

void World::DestroyTogether(std::vector<GameObject*> tops) {
    // An object below another doomed one goes with it.
    std::erase_if(tops, [](GameObject* top) {
        // If a parent and its child are both doomed, the child is dropped here, since the parent's
        // subtree contains it; keeping both would call its OnDestroy twice.
        for (GameObject* above = top->_parent; above; above = above->_parent) {
            if (above->_destroyed || above->_dying) return true;
        }
        return top->_dying;
    });
    std::vector<GameObject*> all = Subtrees(tops);
    for (GameObject* object : all) {
        // Set on the whole set before any callback: Collect refuses dying objects, so an OnDisable
        // that calls for reactivation has no effect.
        object->_dying = true;
        object->_destroyed = true;
        object->_activeInHierarchy = false;
    }
    for (GameObject* object : all) Sleep(*object);
    for (GameObject* object : all) {
        for (std::size_t i = 0; i < object->_behaviours.size(); ++i) {
            Behaviour& behaviour = *object->_behaviours[i];
            // Sleep stopped these once, but an OnDisable that ran later may have started new ones.
            _routines.StopAll(behaviour);
            _delayedCalls.CancelAll(behaviour);
            // A behaviour that never woke had no OnCreate, so it gets no OnDestroy either.
            if (behaviour._created) behaviour.OnDestroy();
        }
    }
    for (GameObject* object : all) {
        object->_life.reset();
        object->_use.reset();
        Scene& scene = *object->_scene;
        // The scene only points to its controller, so the pointer must go before the object is
        // freed.
        if (scene._controller && &scene._controller->gameObject() == object) scene._controller = nullptr;
    }
    // Objects destroyed earlier this frame but taken down with an ancestor go now.
    std::erase_if(_doomed, [](GameObject* object) { return object->_dying; });
    // Freed only after all callbacks, so these could still reach any object of the set. Taking a
    // top out of its owner's list frees its whole subtree.
    for (GameObject* top : tops) {
        GameObject::TakeOut(top->_parent ? top->_parent->_children : top->_scene->_roots, *top).reset();
    }
}

// ---- Scenes ---------------------------------------------------------------------------------

void World::RegisterScene(std::string name, SceneBuilder builder) {
    _sceneBuilders[std::move(name)] = std::move(builder);
}

Scene& World::LoadBootScene(std::string name, SceneBuilder builder) {
    if (!_scenes.empty()) {
        Log::Error("The boot scene is loaded already; '{}' is not loaded", name);
        return *_scenes.front();
    }
    // A builder passed in wins over a registered one. With neither, the scene is made empty.
    if (!builder) {
        auto found = _sceneBuilders.find(name);
        if (found != _sceneBuilders.end()) builder = found->second;
    }
    return BuildScene(std::move(name), builder);
}

SceneOperation World::LoadSceneAsync(std::string_view name) {
    const std::uint64_t id = _nextOperation++;
    _pendingScenes.push_back({id, std::string(name), true, _time.frameCount()});
    return {this, id};
}

SceneOperation World::UnloadSceneAsync(std::string_view name) {
    const std::uint64_t id = _nextOperation++;
    _pendingScenes.push_back({id, std::string(name), false, _time.frameCount()});
    return {this, id};
}

Scene* World::FindScene(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (scene->name() == name) return scene.get();
    }
    return nullptr;
}

GameObject* World::FindActiveObject(std::string_view name) const {
    for (const auto& scene : _scenes) {
        std::vector<GameObject*> tops;
        for (std::size_t i = 0; i < scene->rootCount(); ++i) tops.push_back(&scene->root(i));
        // Scenes are searched in load order and roots in turn, each level by level, so of two
        // equal names under one root the shallower wins. Each call lists whole scenes, which is
        // costly to repeat every frame.
        for (GameObject* object : Subtrees(tops)) {
            if (object->activeInHierarchy() && object->name() == name) return object;
        }
    }
    return nullptr;
}

void World::RunSceneOperations() {
    // By index, with copies: a scene's callbacks may ask for more changes, which wait a frame.
    for (std::size_t i = 0; i < _pendingScenes.size();) {
        // A change asked for in frame 10 runs in frame 11 at the earliest. This also lets the loop
        // end when callbacks keep adding requests.
        if (_pendingScenes[i].requestedFrame >= _time.frameCount()) {
            ++i;
            continue;
        }
        PendingScene pending = _pendingScenes[i];
        if (pending.load) {
            auto found = _sceneBuilders.find(pending.name);
            if (found == _sceneBuilders.end()) {
                Log::Error("No scene is called '{}'", pending.name);
            } else if (_scenes.empty()) {
                Log::Error("'{}' can't load before the boot scene", pending.name);
            } else {
                // Copied because the builder may register a scene under its own name, which would
                // replace the function while it runs.
                SceneBuilder builder = found->second;
                BuildScene(pending.name, builder);
            }
        } else {
            UnloadScene(pending.name);
        }
        // Found anew by id, as callbacks may have added requests and moved the vector's storage.
        // The entry stays until here, so isDone is false throughout the scene's callbacks.
        auto done = std::find_if(_pendingScenes.begin(), _pendingScenes.end(),
                                 [&](const PendingScene& entry) { return entry.id == pending.id; });
        i = static_cast<std::size_t>(done - _pendingScenes.begin());
        _pendingScenes.erase(done);
    }
}

Scene& World::BuildScene(std::string name, const SceneBuilder& builder) {
    // Listed before it is built, so FindScene already finds it from within the builder and the
    // first callbacks.
    _scenes.push_back(std::make_unique<Scene>(*this, std::move(name)));
    Scene& scene = *_scenes.back();
    Behaviour* outer = _deferredController;
    {
        BuildScope build(*this);
        if (builder) builder(scene);
        _deferredController = scene._controller;  // passed over while the scene wakes
    }
    Behaviour* controller = std::exchange(_deferredController, outer);
    // The controller comes last, after the scope has woken everything else. If its object is
    // inactive, it is left to Wake, which no longer passes over it once the object is activated.
    if (controller && !controller->_created && controller->_object->_activeInHierarchy) {
        controller->_created = true;
        controller->OnCreate();
        Sync(*controller);
    }
    return scene;
}

void World::UnloadScene(const std::string& name) {
    // The search starts after the first scene, which is the boot scene; with no scenes the offset
    // is 0, so it never passes the end.
    auto found = std::find_if(_scenes.begin() + (_scenes.empty() ? 0 : 1), _scenes.end(),
                              [&](const auto& scene) { return scene->name() == name; });
    if (found == _scenes.end()) {
        if (!_scenes.empty() && _scenes.front()->name() == name) {
            Log::Warning("The boot scene '{}' stays loaded", name);
        } else {
            Log::Warning("No loaded scene is called '{}'", name);
        }
        return;
    }
    Scene& scene = **found;
    // Its callbacks may make new roots in the scene; they go with it, in further rounds.
    for (int round = 0; round < MAX_DESTROY_ROUNDS && scene.rootCount() > 0; ++round) {
        // Copied out first, because DestroyTogether removes the roots from the scene's own list.
        std::vector<GameObject*> roots;
        for (std::size_t i = 0; i < scene.rootCount(); ++i) roots.push_back(&scene.root(i));
        DestroyTogether(std::move(roots));
    }
    // Searched again by address, since an iterator taken before the callbacks would not survive a
    // change to the list.
    auto again =
        std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& each) { return each.get() == &scene; });
    _scenes.erase(again);
}

}  // namespace engine
