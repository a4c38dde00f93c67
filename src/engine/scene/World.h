#pragma once
/// The engine's world: it owns the scene graph and runs one frame at a time, in this order:
/// (1) touches and service callbacks; (2) behaviours' Update; (3) delayed calls and routines;
/// (4) tweens, animators, particles; (5) one physics step; (6) deferred destruction and scene
/// changes, then layout and drawing; (7) end-of-frame routines. Layers below the scene layer plug
/// their work into these stages (FrameStages) and keep their per-world state as modules.
/// The world needs no window: clock, random generator and folders are handed in.

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/FrameStage.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

/// What the world is handed; all borrowed, and all must outlive it.
struct WorldContext {
    LocalClock& clock;
    Random& random;
    const Resources* resources = nullptr;  // none in tests that read no content
    std::filesystem::path dataFolder;      // where the save file lives
};

/// A lower layer's per-world state (the tweens, the physics world), owned by the world and
/// destroyed after every scene, so behaviours can still reach it from OnDestroy.
class WorldModule {
public:
    virtual ~WorldModule() = default;
};

class World final {
public:
    explicit World(WorldContext context);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    /// Unloads every scene (all OnDisable, then all OnDestroy), then drops the modules.
    ~World();

    /// Runs one frame that lasted this long in wall time; the step is capped at MAX_FRAME_STEP.
    void RunFrame(float realSeconds);

    const FrameTime& time() const { return _time; }
    void timeScale(float scale) { _time.timeScale(scale); }
    LocalClock& clock() const { return _context.clock; }
    Random& random() const { return _context.random; }
    const Resources* resources() const { return _context.resources; }
    const std::filesystem::path& dataFolder() const { return _context.dataFolder; }

    FrameStages& stages() { return _stages; }
    Templates& templates() { return _templates; }
    Pool& pool() { return _pool; }
    Routines& routines() { return _routines; }
    DelayedCalls& delayedCalls() { return _delayedCalls; }

    /// Creates the module on first call (constructed with this world), then returns it.
    template <typename T>
    T& Module() {
        auto found = _moduleIndex.find(typeid(T));
        if (found != _moduleIndex.end()) return static_cast<T&>(*_modules[found->second]);
        auto module = std::make_unique<T>(*this);
        T& made = *module;
        _moduleIndex.emplace(typeid(T), _modules.size());
        _modules.push_back(std::move(module));
        return made;
    }
    template <typename T>
    T* FindModule() const {
        auto found = _moduleIndex.find(typeid(T));
        return found == _moduleIndex.end() ? nullptr : static_cast<T*>(_modules[found->second].get());
    }

    // Scenes.
    void RegisterScene(std::string name, SceneBuilder builder);
    /// Builds the boot scene at once, with the given builder or else the one registered under its
    /// name (an empty scene when there is none); it is never unloaded. Must come first.
    Scene& LoadBootScene(std::string name, SceneBuilder builder = {});
    Scene& bootScene() const { return *_scenes.front(); }
    /// Adds the scene above the loaded ones in the present stage of a later frame. An unknown
    /// name is logged and its operation completes with nothing loaded.
    SceneOperation LoadSceneAsync(std::string_view name);
    /// Unloads the first loaded scene of that name in the present stage of a later frame: every
    /// OnDisable of the scene runs before any OnDestroy. The boot scene stays.
    SceneOperation UnloadSceneAsync(std::string_view name);
    /// The first loaded scene of that name, or null.
    Scene* FindScene(std::string_view name) const;
    std::size_t sceneCount() const { return _scenes.size(); }
    /// The first object of that name that is active in the hierarchy, scene by scene, parents
    /// before children; null when there is none. A walk of everything: not for every frame.
    GameObject* FindActiveObject(std::string_view name) const;
    Scene& scene(std::size_t index) const { return *_scenes[index]; }

    /// Counts every transform write and every change of parent in this world, so that a watcher
    /// of many objects can tell at a glance that none of them has moved since it last looked.
    std::uint64_t placementRevision() const { return _placementRevision; }

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;
    friend class Templates;
    friend class Scene;
    friend struct SceneOperation;

    struct UpdateEntry {
        Behaviour* behaviour;  // null once disabled; compacted after the pass
        int order;
        std::uint64_t sequence;
    };
    struct PendingScene {
        std::uint64_t id;
        std::string name;
        bool load;
        long long requestedFrame;
    };

    /// Holds back every callback of the objects made while it lives; the end of the outermost
    /// scope wakes them all. A builder that throws leaves what it made asleep.
    class BuildScope {
    public:
        explicit BuildScope(World& world);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& _world;
        int _exceptions;
    };

    // Life of objects and behaviours; see Behaviour.h for the order.
    void Made(GameObject& object);
    void Refresh(GameObject& top);
    void Collect(GameObject& object, bool parentActive, std::vector<GameObject*>& changed);
    void Wake(GameObject& object);
    void Sleep(GameObject& object);
    void Sync(Behaviour& behaviour);
    void Enable(Behaviour& behaviour);
    void Disable(Behaviour& behaviour);
    void Attached(Behaviour& behaviour);
    void MarkDestroyed(GameObject& object);
    void DestroyPending();
    void DestroyTogether(std::vector<GameObject*> tops);
    void RunUpdates();
    void InsertUpdate(const UpdateEntry& entry);
    void RunSceneOperations();
    Scene& BuildScene(std::string name, const SceneBuilder& builder);
    void UnloadScene(const std::string& name);

    WorldContext _context;
    std::uint64_t _placementRevision = 0;
    FrameTime _time;
    FrameStages _stages;
    Routines _routines{_time};
    DelayedCalls _delayedCalls{_time};
    Templates _templates{*this};
    Pool _pool{_templates, _time};
    std::vector<std::unique_ptr<WorldModule>> _modules;
    std::unordered_map<std::type_index, std::size_t> _moduleIndex;

    std::unordered_map<std::string, SceneBuilder> _sceneBuilders;
    std::vector<std::unique_ptr<Scene>> _scenes;  // the boot scene first
    std::vector<PendingScene> _pendingScenes;
    std::uint64_t _nextOperation = 1;

    std::vector<UpdateEntry> _updates;              // by order, then sequence
    std::vector<UpdateEntry> _enabledDuringUpdate;  // join after the running pass
    std::uint64_t _updateSequence = 0;
    bool _updating = false;

    int _buildDepth = 0;
    std::vector<GameObject*> _building;  // made during the current outermost build
    Behaviour* _deferredController = nullptr;
    std::vector<GameObject*> _doomed;  // destroyed this frame, waiting for the present stage
};

}  // namespace engine
