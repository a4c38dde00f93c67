#pragma once
/// An entity of a context: a row of component slots addressed by integer index, a creation
/// index, and the owners that keep it from being reused. Entity objects are made by their context
/// and recycled after a destroy; the game's entity classes derive from this one and add only
/// typed accessors.
///
/// Components are plain structs held untyped; the index decides the type, and the context's table
/// of component types says how an instance of an index is made and freed. An instance that a
/// removal or replacement takes off goes back to the context's pool for its index, after the
/// change has been announced, and a later add of that index on any entity may fill it again.

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class ContextBase;

class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    /// The count of entities the context had made before this one, reused ones included.
    int creationIndex() const { return _creationIndex; }
    /// False once destroyed, until the object is reused.
    bool isEnabled() const { return _enabled; }
    ContextBase& context() const { return *_context; }
    int totalComponents() const { return static_cast<int>(_components.size()); }

    /// `index` must be below totalComponents(); these two are the hot path and check nothing.
    bool HasComponent(int index) const { return _components[index] != nullptr; }
    void* GetComponent(int index) const { return _components[index]; }
    template <class T>
    T* Get(int index) const {
        return static_cast<T*>(_components[index]);
    }

    /// Fails when the entity holds one already or is destroyed; the refused instance then goes to
    /// the pool, as instances from CreateComponent are meant to.
    void AddComponent(int index, void* component);
    /// Adds when absent; otherwise holds the new instance and pools the old one. Fails when the
    /// entity is destroyed.
    void ReplaceComponent(int index, void* component);
    /// Fails when the entity holds none or is destroyed.
    void RemoveComponent(int index);

    /// A spare instance of the index from the context's pool, else a new one; its fields hold
    /// whatever they held, so the caller writes every one of them.
    template <class T>
    T& CreateComponent(int index) {
        std::vector<void*>& pool = componentPool(index);
        if (pool.empty()) return *new T();
        void* spare = pool.back();
        pool.pop_back();
        return *static_cast<T*>(spare);
    }
    std::vector<void*>& componentPool(int index) const { return (*_pools)[index]; }

    /// Removes every component, as ordinary removals, and retires the entity: it is reused once
    /// every owner has released it. Fails when already destroyed.
    void Destroy();

    /// Owner-tracked reference counting: a second retain by the same owner, or a release by an
    /// owner that holds none, fails.
    void Retain(const void* owner) {
        if (IsRetainedBy(owner)) FailRetain();
        if (_ownerCount < INLINE_OWNERS)
            _owners[_ownerCount] = owner;
        else
            _moreOwners.push_back(owner);
        ++_ownerCount;
    }
    void Release(const void* owner) {
        const void** held = FindOwner(owner);
        if (held == nullptr) FailRelease();
        *held = LastOwner();
        PopOwner();
        if (_ownerCount == 0) Released();
    }
    /// Release by `from` and retain by `to` in one step, as a collector hands its entities to the
    /// system that runs on them. Fails as the two would.
    void HandOver(const void* from, const void* to) {
        // One walk over the owners finds the giver and makes sure the taker holds none.
        const void** held = nullptr;
        const int inlineCount = _ownerCount < INLINE_OWNERS ? _ownerCount : INLINE_OWNERS;
        for (int i = 0; i < inlineCount; ++i) {
            if (_owners[i] == to) FailRetain();
            if (_owners[i] == from) held = &_owners[i];
        }
        if (_ownerCount > INLINE_OWNERS)
            for (const void*& owner : _moreOwners) {
                if (owner == to) FailRetain();
                if (owner == from) held = &owner;
            }
        if (held == nullptr) FailRelease();
        *held = to;
    }
    int retainCount() const { return _ownerCount; }
    bool IsRetainedBy(const void* owner) const { return OwnerAt(owner) >= 0; }

    /// The object's place among all entity objects its context has made; it survives reuse, so it
    /// can index per-entity tables of groups and collectors.
    int slot() const { return _slot; }

    /// "Entity_12(Health, Position)".
    std::string ToString() const;

private:
    friend class ContextBase;

    [[noreturn]] void Fail(const char* operation, int index, const char* reason) const;
    // Owners are few (the context, a collector or a system, an index, a link), so the first ones
    // are kept inside the entity, next to its other hot fields.
    static constexpr int INLINE_OWNERS = 4;

    // The owner's place: below INLINE_OWNERS inside the entity, else in _moreOwners; -1 if none.
    // The walk starts at the latest owner: the latest retain is usually the first released (a
    // system lets go of the entities it ran on while the context and the indices keep theirs).
    int OwnerAt(const void* owner) const {
        if (_ownerCount > INLINE_OWNERS)
            for (std::size_t i = _moreOwners.size(); i-- > 0;)
                if (_moreOwners[i] == owner) return INLINE_OWNERS + static_cast<int>(i);
        const int inlineCount = _ownerCount < INLINE_OWNERS ? _ownerCount : INLINE_OWNERS;
        for (int i = inlineCount; i-- > 0;)
            if (_owners[i] == owner) return i;
        return -1;
    }
    const void** FindOwner(const void* owner) {
        const int at = OwnerAt(owner);
        if (at < 0) return nullptr;
        return at < INLINE_OWNERS ? &_owners[at] : &_moreOwners[static_cast<std::size_t>(at - INLINE_OWNERS)];
    }
    const void* LastOwner() const {
        return _ownerCount > INLINE_OWNERS ? _moreOwners.back() : _owners[_ownerCount - 1];
    }
    void PopOwner() {
        if (_ownerCount > INLINE_OWNERS) _moreOwners.pop_back();
        --_ownerCount;
    }
    [[noreturn]] void FailRetain() const;
    [[noreturn]] void FailRelease() const;
    void Released();
    // A refused instance goes to the pool, so that a failed add or replace leaks nothing.
    [[noreturn]] void Refuse(void* component, const char* operation, int index, const char* reason) const;

    ContextBase* _context = nullptr;
    std::vector<std::vector<void*>>* _pools = nullptr;
    std::vector<void*> _components;
    const void* _owners[INLINE_OWNERS] = {};
    std::vector<const void*> _moreOwners;
    int _ownerCount = 0;
    int _creationIndex = 0;
    int _slot = 0;
    bool _enabled = false;
};

}  // namespace engine
