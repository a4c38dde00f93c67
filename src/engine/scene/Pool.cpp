/*
 * Tracks the objects it makes in _members, keyed by address, and stacks the free ones by template
 * in _free. Spawn takes from the stack or makes a new object, Despawn puts it back through Return,
 * and a delayed Despawn waits in _delayed until RunDelayed repeats the call without a delay.
 * Lifetime handles tell whether an object still exists, while use handles also expire at each
 * return.
 */
#include "engine/scene/Pool.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

#include <algorithm>

namespace engine {

GameObject* Pool::Spawn(std::string_view templateName, GameObject& parent, Vec3 localPosition,
                        Quat localRotation) {
    GameObject* object = nullptr;
    auto freeList = _free.find(templateName);
    // The most recently returned object comes first; entries whose object was destroyed are
    // dropped as they turn up.
    while (freeList != _free.end() && !freeList->second.empty() && !object) {
        object = freeList->second.back().get();
        freeList->second.pop_back();
        if (object) {
            Member* member = Find(*object);
            if (!member || member->inUse) object = nullptr;  // destroyed, or somehow handed out
        }
    }
    if (object) {
        object->SetParent(&parent);
    } else {
        object = _templates.Make(templateName, &parent, nullptr, false);
        if (!object) return nullptr;
        // Assigns over an existing key, since the new object may sit at the address of a destroyed
        // one whose entry is still there.
        _members.insert_or_assign(object, Member{object->lifetimeHandle(), std::string(templateName), false});
    }
    Member& member = *Find(*object);
    // Set before SetActive, so that an OnEnable that despawns its own object finds it in use. The
    // placement also comes first, so OnEnable sees the final position.
    member.inUse = true;
    object->transform().localPosition(localPosition);
    object->transform().localRotation(localRotation);
    object->SetActive(true);
    return object;
}

void Pool::Despawn(GameObject& object, float delaySeconds) {
    Member* member = Find(object);
    if (!member) {
        Log::Warning("'{}' was not made by the pool; it is destroyed", object.name());
        object.Destroy();
        return;
    }
    if (delaySeconds > 0.0f) {
        _delayed.push_back(Delayed{object.handle(), delaySeconds, _time.frameCount()});
        return;
    }
    // Without this test a second return would list the object as free twice.
    if (member->inUse) Return(object, *member);
}

void Pool::Preload(std::string_view templateName, int count, GameObject& parent) {
    for (int i = 0; i < count; ++i) {
        GameObject* object = _templates.Make(templateName, &parent, nullptr, false);
        if (!object) return;
        _members.insert_or_assign(object, Member{object->lifetimeHandle(), std::string(templateName), false});
        _free[std::string(templateName)].push_back(object->lifetimeHandle());
    }
}

void Pool::DespawnAll() {
    // A snapshot: the objects' OnDisable may spawn more.
    std::vector<Weak<GameObject>> inUse;
    for (auto& [object, member] : _members) {
        if (member.inUse) inUse.push_back(member.life);
    }
    for (const Weak<GameObject>& life : inUse) {
        if (GameObject* object = life.get()) Despawn(*object);
    }
    std::erase_if(_members, [](const auto& entry) { return !entry.second.life; });
}

bool Pool::IsInUse(const GameObject& object) const {
    const Member* member = Find(object);
    return member && member->inUse;
}

std::size_t Pool::inUseCount() const {
    return static_cast<std::size_t>(std::count_if(_members.begin(), _members.end(), [](const auto& entry) {
        return entry.second.inUse && entry.second.life;
    }));
}

std::size_t Pool::freeCount(std::string_view templateName) const {
    auto freeList = _free.find(templateName);
    if (freeList == _free.end()) return 0;
    // Destroyed objects stay listed until Spawn pops them, so the live handles are counted instead
    // of taking the list's size.
    return static_cast<std::size_t>(std::count_if(freeList->second.begin(), freeList->second.end(),
                                                  [](const Weak<GameObject>& life) { return bool(life); }));
}

void Pool::RunDelayed() {
    // Collected first, because Despawn can run an OnDisable that adds to _delayed, which must not
    // happen while it is being filtered.
    std::vector<Delayed> due;
    std::erase_if(_delayed, [&](Delayed& delayed) {
        if (!delayed.use) return true;  // returned or destroyed meanwhile
        if (delayed.armedFrame >= _time.frameCount()) return false;
        delayed.remaining -= _time.delta();
        if (delayed.remaining > 0.0f) return false;
        due.push_back(delayed);
        return true;
    });
    for (const Delayed& delayed : due) {
        // The handle is asked again: when two delayed returns of one use fall due together, the
        // first expires it and the second finds null.
        if (GameObject* object = delayed.use.get()) Despawn(*object);
    }
}

Pool::Member* Pool::Find(const GameObject& object) {
    auto found = _members.find(&object);
    if (found == _members.end()) return nullptr;
    if (found->second.life.get() != &object) {
        _members.erase(found);  // a destroyed member whose address has been reused
        return nullptr;
    }
    return &found->second;
}

const Pool::Member* Pool::Find(const GameObject& object) const {
    auto found = _members.find(&object);
    if (found == _members.end() || found->second.life.get() != &object) return nullptr;
    return &found->second;
}

void Pool::Return(GameObject& object, Member& member) {
    // Cleared before SetActive, so that an OnDisable that despawns the same object again changes
    // nothing.
    member.inUse = false;
    const std::string templateName = member.templateName;  // member may move if OnDisable spawns
    object.SetActive(false);
    // Tweens, delayed calls and callbacks of this use find the object gone from now on.
    object._use = std::make_shared<const Anchor>();
    // Listed as free only after the deactivation, so that a Spawn made by OnDisable can't be
    // handed this object halfway through.
    _free[templateName].push_back(object.lifetimeHandle());
}

}  // namespace engine
