#include "PhysicsFixture.h"

namespace engine::testing {
namespace {

class CastTest : public PhysicsTest {
protected:
    CastTest() {
        // Along +x from the origin: water, then an enemy's hit box, then a wall.
        Object("water", {1.0f, 0.0f}).AddBehaviour<BoxCollider>(BoxSettings{.layer = "LevelWater"});
        Ball("enemy", {2.0f, 0.0f}, {.radius = 0.25f, .layer = "Enemy", .sensor = true});
        Wall("wall", {3.5f, 0.0f});
    }

    std::string Named(const std::optional<CastHit>& hit) const {
        return hit ? hit->collider->gameObject().name() : "nothing";
    }

    LayerMask walls = physics().layers().Mask({"LevelWall"});
    LayerMask sight = physics().layers().Mask({"LevelWall", "Enemy"});
};

TEST_F(CastTest, RayMeetsTheNearestColliderOfItsLayersSensorsIncluded) {
    const auto enemy = physics().RayCast({0.0f, 0.0f}, {2.0f, 0.0f}, sight);
    ASSERT_EQ(Named(enemy), "enemy");
    EXPECT_NEAR(enemy->distance, 1.75f, 1e-4f);
    EXPECT_NEAR(enemy->point.x, 1.75f, 1e-4f);
    EXPECT_NEAR(enemy->normal.x, -1.0f, 1e-4f);

    const auto wall = physics().RayCast({0.0f, 0.0f}, {1.0f, 0.0f}, walls);
    ASSERT_EQ(Named(wall), "wall");
    EXPECT_NEAR(wall->distance, 3.0f, 1e-4f);

    EXPECT_EQ(Named(physics().RayCast({0.0f, 0.0f}, {1.0f, 0.0f}, walls, 2.9f)), "nothing");
    EXPECT_EQ(Named(physics().RayCast({0.0f, 0.0f}, {1.0f, 0.0f}, physics().layers().Mask({"Player"}))),
              "nothing");
    EXPECT_EQ(Named(physics().RayCast({0.0f, 0.0f}, {0.0f, 0.0f}, walls)), "nothing");
    EXPECT_EQ(Named(physics().RayCast({0.0f, 0.0f}, {-1.0f, 0.0f}, sight)), "nothing");

    // From inside the wall it is met at once, facing back along the ray.
    const auto inside = physics().RayCast({3.5f, 0.2f}, {0.0f, 1.0f}, walls);
    ASSERT_EQ(Named(inside), "wall");
    EXPECT_EQ(inside->distance, 0.0f);
    EXPECT_EQ(inside->normal, Vec2(0.0f, -1.0f));
}

TEST_F(CastTest, FanGivesWhatEachRayGivesInTheWorld) {
    // Round the setting: a second enemy above, a wall below and one far beyond the fan's reach.
    Ball("above", {0.0f, 2.0f}, {.radius = 0.5f, .layer = "Enemy", .sensor = true});
    Wall("below", {0.5f, -2.0f});
    Wall("far", {9.0f, 0.0f}, {1.0f, 9.0f});
    struct Ray {
        Vec2 from;
        Vec2 direction;
        float distance;
    };
    const Ray rays[] = {
        {{0.0f, 0.0f}, {1.0f, 0.0f}, 4.0f},   // the enemy in front of the wall
        {{0.0f, 0.0f}, {0.0f, 1.0f}, 4.0f},   // the enemy above
        {{0.0f, 0.0f}, {1.0f, -4.0f}, 4.0f},  // the wall below, at a slant
        {{0.0f, 0.0f}, {1.0f, 0.0f}, 1.5f},   // short of everything
        {{0.0f, 0.0f}, {-1.0f, 0.0f}, 4.0f},  // nothing that way
        {{0.0f, 0.0f}, {0.0f, 0.0f}, 4.0f},   // no direction
        {{0.0f, 0.0f}, {1.0f, 0.3f}, 20.0f},  // beyond the fan: cast in the world
        {{0.0f, 2.1f}, {1.0f, 0.0f}, 4.0f},   // from inside the enemy above
        {{0.0f, 2.1f}, {0.0f, -1.0f}, 4.0f},
    };
    RayFan fan;
    for (const Ray& ray : rays) {
        physics().Gather(fan, ray.from, sight, 4.0f);
        const std::optional<CastHit> cast = fan.Cast(ray.direction, ray.distance);
        const std::optional<CastHit> world = physics().RayCast(ray.from, ray.direction, sight, ray.distance);
        ASSERT_EQ(Named(cast), Named(world)) << ray.direction.x << ", " << ray.direction.y;
        if (!world) continue;
        EXPECT_EQ(cast->distance, world->distance);
        EXPECT_EQ(cast->point, world->point);
        EXPECT_EQ(cast->normal, world->normal);
    }
    physics().Gather(fan, {0.0f, 0.0f}, sight, 4.0f);
    EXPECT_EQ(Named(fan.Cast({1.0f, 0.3f}, 20.0f)), "far");
}

TEST_F(CastTest, CircleSweepsItsWidthAndHitsAtZeroWhenItStartsInContact) {
    const auto swept = physics().CircleCast({0.0f, 0.0f}, 0.5f, {1.0f, 0.0f}, walls);
    ASSERT_EQ(Named(swept), "wall");
    EXPECT_NEAR(swept->distance, 2.5f, 0.02f);
    EXPECT_NEAR(swept->normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(swept->point.x, 3.0f, 0.02f);

    // A wall beside the path, which a ray along the middle passes.
    Wall("beside", {6.0f, 0.9f});
    EXPECT_EQ(Named(physics().RayCast({4.6f, 0.0f}, {1.0f, 0.0f}, walls)), "nothing");
    EXPECT_EQ(Named(physics().CircleCast({4.6f, 0.0f}, 0.5f, {1.0f, 0.0f}, walls)), "beside");

    // Touching, or overlapping, the wall: distance 0, even going away from it.
    for (float x : {2.5f, 2.8f}) {
        const auto touching = physics().CircleCast({x, 0.0f}, 0.5f, {-1.0f, 0.0f}, walls);
        ASSERT_EQ(Named(touching), "wall") << x;
        EXPECT_EQ(touching->distance, 0.0f) << x;
    }
    EXPECT_EQ(Named(physics().CircleCast({2.4f, 0.0f}, 0.5f, {-1.0f, 0.0f}, walls)), "nothing");
}

TEST_F(CastTest, CastsSeeTheWorldAsItIsAtTheCall) {
    GameObject& wall = *world.bootScene().FindRoot("wall");
    GameObject& holder = Object("holder", {1.0f, 0.0f});
    wall.transform().localPosition({5.5f, 0.0f, 0.0f});  // no step between
    EXPECT_NEAR(physics().RayCast({0.0f, 0.0f}, {1.0f, 0.0f}, walls)->distance, 5.0f, 1e-4f);
    // A new parent carries it along, and so does that parent's own move.
    wall.SetParent(&holder);
    EXPECT_NEAR(physics().RayCast({0.0f, 0.0f}, {1.0f, 0.0f}, walls)->distance, 6.0f, 1e-4f);
    holder.transform().localPosition({2.0f, 0.0f, 0.0f});
    EXPECT_NEAR(physics().RayCast({0.0f, 0.0f}, {1.0f, 0.0f}, walls)->distance, 7.0f, 1e-4f);

    wall.Get<Collider>()->enabled(false);
    EXPECT_EQ(Named(physics().RayCast({0.0f, 0.0f}, {1.0f, 0.0f}, walls)), "nothing");
    wall.Get<Collider>()->enabled(true);
    wall.SetActive(false);
    EXPECT_EQ(Named(physics().CircleCast({0.0f, 0.0f}, 0.5f, {1.0f, 0.0f}, walls)), "nothing");
}

TEST_F(CastTest, ShapesOffTheirObjectsMiddleTurnWithIt) {
    // Turned a quarter after entering the world: a body with an off-centre circle, and one whose
    // only circle is centred until an off-centre box joins it.
    GameObject& ring =
        Ball("ring", {-5.0f, 5.0f}, {.radius = 0.25f, .layer = "LevelWall", .offset = {1.0f, 0.0f}});
    GameObject& boxed = Ball("boxed", {5.0f, 5.0f}, {.radius = 0.25f, .layer = "Enemy"});
    for (GameObject* object : {&ring, &boxed}) object->transform().localRotationZ(90);
    Frames(1);
    boxed.AddBehaviour<BoxCollider>(
        BoxSettings{.size = Vec2(0.5f), .layer = "LevelWall", .offset = {1.0f, 0.0f}});
    for (const GameObject* object : {&ring, &boxed}) {
        const Vec2 centre(object->transform().worldPosition());
        const auto hit = physics().RayCast(centre + Vec2(0.0f, 3.0f), {0.0f, -1.0f}, walls);
        ASSERT_EQ(Named(hit), object->name());
        EXPECT_NEAR(hit->point.y, centre.y + 1.25f, 1e-3f) << object->name();
    }
}

}  // namespace
}  // namespace engine::testing
