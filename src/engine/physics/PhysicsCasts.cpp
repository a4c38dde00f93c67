/*
 * Answers ray and circle queries from the Box2D fixtures. The casts of Physics first place bodies
 * from written transforms, then report a start in contact at distance 0, and only then search the
 * path for the nearest hit. RayCast lets the broad phase walk the ray, while CircleCast collects
 * candidates from a box and measures each. RayFan::Cast places nothing and relies on what Gather
 * stored, so Gather must have run first.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Box2dBridge.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>

// Ray and circle casts against the world as it stands at the moment of the call.

namespace engine {

using namespace box2d_bridge;

namespace {

// "Unlimited" casts reach this far: far beyond any room, short enough for Box2D's arithmetic.
constexpr float MAX_CAST_DISTANCE = 1000.0f;

}  // namespace

bool Physics::InMask(const b2Fixture& fixture, LayerMask mask) const {
    return mask.Has(LayerOf(fixture));
}

// Broad-phase boxes are larger than their shapes, so the query over a tiny box only proposes
// fixtures and TestPoint decides. Returning false from the callback ends the query; null means
// that no fixture of the mask holds the point.
b2Fixture* Physics::Holding(Vec2 point, LayerMask mask) const {
    struct Inside final : b2QueryCallback {
        const Physics& physics;
        LayerMask mask;
        b2Vec2 point;
        b2Fixture* found = nullptr;
        Inside(const Physics& p, LayerMask m, b2Vec2 at) : physics(p), mask(m), point(at) {}
        bool ReportFixture(b2Fixture* fixture) override {
            if (!physics.InMask(*fixture, mask) || !fixture->TestPoint(point)) return true;
            found = fixture;
            return false;
        }
    } inside(*this, mask, ToB2(point));
    b2AABB box;
    box.lowerBound = ToB2(point) - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = ToB2(point) + b2Vec2(b2_linearSlop, b2_linearSlop);
    _b2->QueryAABB(&inside, box);
    return inside.found;
}

std::optional<CastHit> Physics::RayCast(Vec2 origin, Vec2 direction, LayerMask mask, float distance) {
    PlaceFromTransforms();
    const float length = glm::length(direction);
    // Negated comparisons turn NaN away too; an infinite distance passes and is cut to
    // MAX_CAST_DISTANCE below.
    if (!(length > 0.0f) || !(distance >= 0.0f)) return std::nullopt;
    const Vec2 unit = direction / length;
    const float reach = std::min(distance, MAX_CAST_DISTANCE);

    // Box2D's ray tests on circles and polygons report nothing for a ray that starts inside, so
    // this is asked separately. It comes before the check on reach, so that a cast of distance 0
    // still finds what it stands in.
    if (b2Fixture* inside = Holding(origin, mask)) return CastHit{&ColliderOf(*inside), origin, -unit, 0.0f};
    if (reach <= 0.0f) return std::nullopt;

    // Straight on the broad phase, so that colliders outside the mask are passed over before
    // the ray is tested against their shapes.
    struct Nearest final {
        const Physics& physics;
        const b2BroadPhase& broadPhase;
        LayerMask mask;
        std::optional<CastHit> hit;
        float fraction = 1.0f;
        // The return value steers the broad phase: an unchanged maxFraction goes on as before, a
        // smaller one shortens the ray for the proxies still to come, and 0 ends the search.
        float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
            const auto& proxy = *static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
            b2Fixture& fixture = *proxy.fixture;
            b2RayCastOutput output;
            if (!physics.InMask(fixture, mask) || !fixture.RayCast(&output, input, proxy.childIndex))
                return input.maxFraction;  // as if it were not there
            const float at = output.fraction;
            // Without the test on hit, a first touch at the very end of the ray would be lost, as
            // its fraction of 1 is not below the starting 1.
            if (at < fraction || !hit) {
                fraction = at;
                hit = CastHit{&ColliderOf(fixture), FromB2((1.0f - at) * input.p1 + at * input.p2),
                              FromB2(output.normal), 0.0f};
            }
            return at;
        }
    };
    const b2BroadPhase& broadPhase = _b2->GetContactManager().m_broadPhase;
    Nearest nearest{.physics = *this, .broadPhase = broadPhase, .mask = mask, .hit = std::nullopt};
    b2RayCastInput input{ToB2(origin), ToB2(origin + unit * reach), 1.0f};
    broadPhase.RayCast(&nearest, input);
    if (nearest.hit) nearest.hit->distance = nearest.fraction * reach;
    return nearest.hit;
}

void Physics::Gather(RayFan& fan, Vec2 origin, LayerMask mask, float reach) {
    PlaceFromTransforms();
    fan._physics = this;
    fan._origin = origin;
    fan._mask = mask;
    // Cut to the same limit as in Cast, so an unlimited ray from an unlimited fan compares 1000
    // with 1000 and stays on the list.
    fan._reach = std::min(reach, MAX_CAST_DISTANCE);
    fan._inside = Holding(origin, mask);
    fan._fixtures.clear();
    struct Gathering final : b2QueryCallback {
        const Physics& physics;
        RayFan& fan;
        Gathering(const Physics& p, RayFan& f) : physics(p), fan(f) {}
        bool ReportFixture(b2Fixture* fixture) override {
            if (physics.InMask(*fixture, fan._mask)) fan._fixtures.push_back(fixture);
            return true;
        }
    } gathering(*this, fan);
    // A square of half-width reach holds the fan's rays in every direction. Its corners can bring
    // in fixtures that no ray meets, which Cast rules out.
    b2AABB box;
    box.lowerBound = ToB2(origin - Vec2(fan._reach));
    box.upperBound = ToB2(origin + Vec2(fan._reach));
    _b2->QueryAABB(&gathering, box);
}

std::optional<CastHit> RayFan::Cast(Vec2 direction, float distance) const {
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(distance >= 0.0f)) return std::nullopt;
    const float reach = std::min(distance, MAX_CAST_DISTANCE);
    if (reach > _reach) return _physics->RayCast(_origin, direction, _mask, distance);
    const Vec2 unit = direction / length;
    if (_inside) return CastHit{&ColliderOf(*_inside), _origin, -unit, 0.0f};
    if (reach <= 0.0f) return std::nullopt;

    // As the broad phase's ray does: the nearest, the first found among equals.
    b2RayCastInput input{ToB2(_origin), ToB2(_origin + unit * reach), 1.0f};
    b2AABB along;
    along.lowerBound = b2Min(input.p1, input.p2);
    along.upperBound = b2Max(input.p1, input.p2);
    std::optional<CastHit> hit;
    for (b2Fixture* fixture : _fixtures) {
        b2RayCastOutput output;
        if (!b2TestOverlap(fixture->GetAABB(0), along) || !fixture->RayCast(&output, input, 0)) continue;
        const float at = output.fraction;
        // The first touch counts even at fraction 1; a later one must be strictly nearer.
        // maxFraction shrinks with each hit while p2 stays, so fractions remain shares of the full
        // ray: with a reach of 10, touches at 0.6 and then 0.3 end at distance 3.
        if (hit && !(at < input.maxFraction)) continue;
        input.maxFraction = at;
        hit = CastHit{&ColliderOf(*fixture), FromB2((1.0f - at) * input.p1 + at * input.p2),
                      FromB2(output.normal), at * reach};
    }
    return hit;
}

std::optional<CastHit> Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, LayerMask mask,
                                           float distance) {
    PlaceFromTransforms();
    const float length = glm::length(direction);
    if (!(radius > 0.0f) || !(distance >= 0.0f)) return std::nullopt;
    // A zero direction gives a zero unit and reach: the box shrinks to the circle's own square,
    // only the contact test below runs, and a hit has a zero normal.
    const Vec2 unit = length > 0.0f ? direction / length : Vec2(0.0f);
    const float reach = length > 0.0f ? std::min(distance, MAX_CAST_DISTANCE) : 0.0f;
    const Vec2 end = origin + unit * reach;

    struct Candidates final : b2QueryCallback {
        const Physics& physics;
        LayerMask mask;
        std::vector<b2Fixture*> fixtures;
        Candidates(const Physics& p, LayerMask m) : physics(p), mask(m) {}
        bool ReportFixture(b2Fixture* fixture) override {
            if (physics.InMask(*fixture, mask)) fixtures.push_back(fixture);
            return true;
        }
    } candidates(*this, mask);
    b2AABB box;
    box.lowerBound = ToB2(glm::min(origin, end) - Vec2(radius));
    box.upperBound = ToB2(glm::max(origin, end) + Vec2(radius));
    _b2->QueryAABB(&candidates, box);

    b2CircleShape circle;
    circle.m_radius = radius;
    // The proxy points into the circle rather than copying it, so the circle must outlive it.
    b2DistanceProxy moving;
    moving.Set(&circle, 0);
    b2Transform start;
    start.Set(ToB2(origin), 0.0f);

    std::optional<CastHit> best;
    for (b2Fixture* fixture : candidates.fixtures) {
        b2DistanceProxy still;
        still.Set(fixture->GetShape(), 0);
        const b2Transform& placed = fixture->GetBody()->GetTransform();

        // The last field makes the radii count, so the distance is between surfaces and 0 means
        // touching. This has to precede the sweep, since b2ShapeCast reports no hit for shapes
        // that overlap at the start.
        b2DistanceInput between{still, moving, placed, start, true};
        b2SimplexCache cache{};
        b2DistanceOutput separation;
        b2Distance(&separation, &cache, &between);
        if (separation.distance <= 0.0f) {
            // Starts in contact: nothing can come nearer.
            return CastHit{&ColliderOf(*fixture), FromB2(separation.pointA), -unit, 0.0f};
        }
        if (reach <= 0.0f) continue;
        b2ShapeCastInput sweep{still, moving, placed, start, ToB2(unit * reach)};
        b2ShapeCastOutput output;
        if (!b2ShapeCast(&output, &sweep)) continue;
        const float travelled = output.lambda * reach;
        if (best && travelled >= best->distance) continue;
        Vec2 normal = FromB2(output.normal);
        // Keeps the normal from pointing along the motion: for a sweep along (1, 0), a normal of
        // (1, 0) becomes (-1, 0).
        if (glm::dot(normal, unit) > 0.0f) normal = -normal;
        best = CastHit{&ColliderOf(*fixture), FromB2(output.point), normal, travelled};
    }
    return best;
}

}  // namespace engine
