/*
 * Gives a behaviour short ways to reach its object's transform and world, and passes routines and
 * delayed calls on to the world, which keeps them under this behaviour as owner. Except for
 * setting enabled, these methods need the behaviour to be attached to an object.
 */
#include "engine/scene/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

Transform& Behaviour::transform() const {
    return _object->transform();
}

World& Behaviour::world() const {
    return _object->world();
}

void Behaviour::enabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    // Before it is attached, only the flag is stored.
    if (_object) world().Sync(*this);
}

Weak<Behaviour> Behaviour::handle() const {
    return Weak<Behaviour>(const_cast<Behaviour*>(this), _object->handle());
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // Tests the object and its parents, not this behaviour's own enabled flag; a refused routine
    // returns an empty handle.
    if (!_object->activeInHierarchy()) {
        Log::Warning("A routine can't start on the inactive object '{}'", _object->name());
        return {};
    }
    return world().routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle routine) {
    world().routines().Stop(routine);
}

void Behaviour::StopAllRoutines() {
    world().routines().StopAll(*this);
}

void Behaviour::Invoke(std::string name, float seconds, std::function<void()> call, TimeMode time) {
    world().delayedCalls().Schedule(*this, _object->handle(), std::move(name), seconds, time,
                                    std::move(call));
}

void Behaviour::CancelInvoke(std::string_view name) {
    world().delayedCalls().Cancel(*this, name);
}

bool Behaviour::IsInvoking(std::string_view name) const {
    return world().delayedCalls().IsScheduled(*this, name);
}

}  // namespace engine
