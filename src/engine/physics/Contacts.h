#pragma once
/// What a behaviour hears of its object's colliders touching others. The reports of a physics
/// step are collected while it runs and delivered after it, in the order they happened, to every
/// enabled behaviour of the collider's object that implements IContactListener. A touch of two
/// objects gives one enter and one exit to each side, however many colliders of the two meet.
/// A pair meets solidly (a contact) when the layer matrix says Solid and neither collider is a
/// sensor; otherwise it overlaps.
///
/// Listeners may destroy, pool or switch off either party: what that causes waits for the next
/// frame. A collider leaving the world (switched off, deactivated, pooled or destroyed) ends its
/// touches; those exits come with the next frame's reports, even while time stands still, to
/// the parties still there. A pooled party hears nothing more but may still be named as the
/// other; a destroyed one is neither told nor named.

#include "engine/core/Math.h"

namespace engine {

class Collider;

struct ContactReport {
    Collider& collider;  // the listener's own
    Collider& other;
    Vec2 point{0.0f};   // world point of the first contact point; enter only
    Vec2 normal{0.0f};  // unit, from the other toward the own collider; enter only
};

class IContactListener {
public:
    virtual void OnContactEnter(const ContactReport& /*report*/) {}
    virtual void OnContactExit(const ContactReport& /*report*/) {}
    virtual void OnOverlapEnter(Collider& /*other*/) {}
    virtual void OnOverlapExit(Collider& /*other*/) {}

protected:
    IContactListener() = default;
    IContactListener(const IContactListener&) = default;
    IContactListener& operator=(const IContactListener&) = default;
    ~IContactListener() = default;
};

}  // namespace engine
