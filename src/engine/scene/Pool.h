#pragma once
/// The pool of scene objects: objects made from templates are handed out, taken back and handed
/// out again instead of being destroyed and made anew. A pooled object is deactivated, keeps its
/// behaviours and settings, and loses its tweens and delayed calls (its use handle expires). An
/// object destroyed while pooled or in use (its scene unloaded, say) simply drops out.

#include "engine/core/Math.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class Templates;
class FrameTime;

class Pool final {
public:
    Pool(Templates& templates, const FrameTime& time) : _templates(templates), _time(time) {}

    /// An object of the template, made or reused, placed at the local position and rotation under
    /// the parent and then activated (OnCreate only the first time). Null for an unknown template.
    GameObject* Spawn(std::string_view templateName, GameObject& parent, Vec3 localPosition = Vec3(0.0f),
                      Quat localRotation = Quat(1.0f, 0.0f, 0.0f, 0.0f));
    /// Returns the object, after a delay in game seconds when one is given. Returning an object
    /// that is already back, or whose delayed return has been overtaken, does nothing; an object
    /// the pool never made is destroyed.
    void Despawn(GameObject& object, float delaySeconds = 0.0f);
    /// Makes objects of the template ahead of need, inactive under the parent.
    void Preload(std::string_view templateName, int count, GameObject& parent);
    /// Returns every object in use.
    void DespawnAll();

    bool IsInUse(const GameObject& object) const;
    std::size_t inUseCount() const;
    std::size_t freeCount(std::string_view templateName) const;

    /// The routine stage's delayed returns; run by the world.
    void RunDelayed();

private:
    struct Member {
        Weak<GameObject> life;
        std::string templateName;
        bool inUse;
    };
    struct Delayed {
        Weak<GameObject> use;
        float remaining;
        long long armedFrame;
    };

    Member* Find(const GameObject& object);
    const Member* Find(const GameObject& object) const;
    void Return(GameObject& object, Member& member);

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    Templates& _templates;
    const FrameTime& _time;
    std::unordered_map<const GameObject*, Member> _members;
    std::unordered_map<std::string, std::vector<Weak<GameObject>>, Hash, std::equal_to<>> _free;
    std::vector<Delayed> _delayed;
};

}  // namespace engine
