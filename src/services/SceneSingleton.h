#pragma once
/// The base of the service managers: behaviours of the boot scene, each reached through its
/// class's one instance, set when its object is created and cleared when it is destroyed.

#include "engine/scene/Behaviour.h"

template <class T>
class SceneSingleton : public engine::Behaviour {
public:
    /// The instance whose object has been created, or null while there is none.
    static T* Instance() { return _instance; }

protected:
    /// A manager that overrides these calls them first.
    void OnCreate() override { _instance = static_cast<T*>(this); }
    void OnDestroy() override {
        if (_instance == this) _instance = nullptr;
    }

private:
    static inline T* _instance = nullptr;
};
