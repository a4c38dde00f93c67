#pragma once
/// The physics of a world, on Box2D: it steps once a frame in the physics stage, with the frame's
/// scaled time (not at all while that is 0), with Box2D's fixed iterations, in world units (a
/// cell is 1). Before the step it places bodies whose transforms were written and turns requested
/// moves into motion; after it, bodies write their transforms and the step's contacts and overlaps
/// are delivered (see Contacts.h). Casts see the world as it is at the moment of the call.
///
/// Made on first use through World::Module<Physics>(), by the first collider or body that enters
/// the world, or by the game to set up layers and cast.

#include "engine/core/Math.h"
#include "engine/physics/Layers.h"
#include "engine/scene/FrameStage.h"
#include "engine/scene/Handle.h"
#include "engine/scene/World.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class b2Body;
class b2Contact;
class b2Fixture;
class b2World;
struct b2Vec2;

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
enum class BodyKind;

/// The first collider a cast meets.
struct CastHit {
    Collider* collider;  // never null
    Vec2 point;          // where the cast shape first touches it
    Vec2 normal;         // unit, of the surface hit, facing the cast
    float distance;      // travelled before the touch; 0 when the cast starts in contact
};

class Physics;

/// Many rays from one origin over a world that stands still meanwhile: the colliders of the mask
/// within the fan's reach are gathered once (by Physics::Gather), and each ray is tested against
/// them alone. Good until anything in the world moves, changes or leaves.
class RayFan final {
public:
    /// What Physics::RayCast gives for the ray from the fan's origin, when it reaches no further
    /// than the fan; only which of two colliders met at the very same distance is named may
    /// differ. A longer ray is cast in the world.
    std::optional<CastHit> Cast(Vec2 direction, float distance) const;

private:
    friend class Physics;

    Physics* _physics = nullptr;
    Vec2 _origin{0.0f};
    LayerMask _mask;
    float _reach = 0.0f;
    b2Fixture* _inside = nullptr;  // of the mask, holding the origin
    std::vector<b2Fixture*> _fixtures;
};

class Physics final : public WorldModule {
public:
    static constexpr int VELOCITY_ITERATIONS = 8;
    static constexpr int POSITION_ITERATIONS = 3;
    static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

    explicit Physics(World& world);
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    /// The standard layers until replaced.
    const Layers& layers() const { return _layers; }
    /// Replaces the layers and matrix; colliders in the world take them at once.
    void layers(Layers layers);

    /// The first collider of the mask along the ray, sensors included; a collider the ray starts
    /// in is hit at distance 0 with the normal against the direction. Nothing for a zero direction.
    std::optional<CastHit> RayCast(Vec2 origin, Vec2 direction, LayerMask mask, float distance = UNLIMITED);
    /// The same for a circle swept along the direction; one that starts touching or overlapping a
    /// collider hits it at distance 0, whatever the direction, with the normal against it. With a
    /// zero direction it finds only what the circle touches where it stands.
    std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, LayerMask mask,
                                      float distance = UNLIMITED);
    /// Readies the fan for rays from the origin of at most that length (kept, so that its list is
    /// not made again each time).
    void Gather(RayFan& fan, Vec2 origin, LayerMask mask, float reach);

private:
    friend class Collider;
    friend class RayFan;
    friend class Rigidbody;
    class Listener;

    // Where a body was last put, so that a write to its object's transform can be told apart.
    struct Placement {
        b2Body* body;
        GameObject* object;
        Rigidbody* rigidbody;  // null for the still body of a lone collider
        std::uint64_t ownRevision = 0;
        std::uint64_t aboveRevisions = 0;  // the sum over the parents, which move it too
        const GameObject* parent = nullptr;
    };
    struct PairKey {
        const GameObject* first;
        const GameObject* second;
        bool overlap;
        bool operator==(const PairKey&) const = default;
    };
    struct PairHash {
        std::size_t operator()(const PairKey& key) const {
            const std::size_t first = std::hash<const GameObject*>()(key.first);
            const std::size_t second = std::hash<const GameObject*>()(key.second);
            return (first * 31 + second) * 2 + std::size_t(key.overlap);
        }
    };
    struct Event {
        bool enter;
        bool overlap;
        Weak<Collider> a;  // use handles: a pooled party hears nothing more
        Weak<Collider> b;
        Weak<Collider> aLife;  // life handles: a pooled party can still be named
        Weak<Collider> bLife;
        Vec2 point;
        Vec2 normal;  // from a toward b
    };

    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void Attach(Rigidbody& rigidbody);
    void Detach(Rigidbody& rigidbody);
    void Teleport(Rigidbody& rigidbody, Vec2 position);
    /// Places the body from its transform if that was written since.
    void Refresh(const Rigidbody& rigidbody);

    b2Body* MakeBody(BodyKind kind, GameObject& object, Rigidbody* rigidbody);
    void FreeBody(b2Body* body);
    Placement* Find(const b2Body* body);
    int LayerIndex(const Collider& collider) const;

    struct Moved {
        b2Body* body;
        Vec2 velocity;  // its own, given back after the step
    };

    void Step();
    /// Turns the frame's requested moves into velocities for the step.
    std::vector<Moved> StartRequestedMoves(float dt);
    void PlaceFromTransforms();
    void PlaceFromTransformIfWritten(Placement& placement);
    static bool TransformWritten(const Placement& placement);
    static void Record(Placement& placement);
    void PlaceFromTransform(Placement& placement);
    /// Whether the fixture is a circle about its body's origin; whether all of the body's are.
    static bool Round(const b2Fixture& fixture);
    static bool Round(const b2Body& body);
    void LeadProxies(b2Body& body, b2Vec2 target, float angle);
    void WriteTransform(Placement& placement);

    void Touched(b2Contact& contact);
    void Parted(b2Contact& contact);
    void Deliver();
    static void Tell(const Weak<Collider>& receiver, const Weak<Collider>& other, bool enter, bool overlap,
                     Vec2 point, Vec2 normal);
    bool Overlapping(const b2Fixture& a, const b2Fixture& b) const;
    /// The world normal of the face that carries on past a hidden corner, for a contact at one.
    std::optional<Vec2> HiddenCornerFace(const b2Contact& contact) const;
    bool SolidStillAt(b2Vec2 point, const b2Fixture& besides, int moverLayer) const;
    bool InMask(const b2Fixture& fixture, LayerMask mask) const;
    /// The first collider of the mask that holds the point, in the broad phase's order.
    b2Fixture* Holding(Vec2 point, LayerMask mask) const;

    World& _world;
    Layers _layers = Layers::Standard();
    std::unique_ptr<Listener> _listener;
    std::unique_ptr<b2World> _b2;
    StageId _stage;
    std::vector<Placement> _placements;
    // The world's placement revision when every body was last placed from its transform; casts
    // come many to a frame, and most find nothing moved in between.
    std::optional<std::uint64_t> _placedAt;
    std::unordered_map<const b2Contact*, PairKey> _touching;  // contacts that began and have not ended
    std::unordered_map<PairKey, int, PairHash> _pairs;        // touching contacts of each pair of objects
    std::vector<Event> _events;                               // waiting for delivery
    std::vector<Event> _delivering;                           // being delivered
};

}  // namespace engine
