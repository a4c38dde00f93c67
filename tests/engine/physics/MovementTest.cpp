#include "PhysicsFixture.h"

#include <cmath>

namespace engine::testing {
namespace {

/// Walks its body the way the game's movement does: reads where it is, asks for a move.
class Walker final : public Behaviour {
public:
    Walker(Vec2 direction, float speed) : _velocity(glm::normalize(direction) * speed) {}

protected:
    void Update() override {
        Rigidbody& body = *gameObject().Get<Rigidbody>();
        body.MovePosition(body.position() + _velocity * world().time().delta());
    }

private:
    Vec2 _velocity;
};

Vec2 At(const GameObject& object) {
    return {object.transform().worldPosition().x, object.transform().worldPosition().y};
}

using MovementTest = PhysicsTest;

TEST_F(MovementTest, SlidesAlongWallOfSeparateBoxesTheSameAtAnyFrameRate) {
    constexpr float SPEED = 4.0f;  // units per second
    constexpr float SECONDS = 2.0f;
    constexpr float RADIUS = 0.5f;
    constexpr float WALL_TOP = -0.5f;
    // Pressed into the wall diagonally, and nearly head-on, where each seam would catch most.
    for (float dip : {1.0f, 10.0f}) {
        const Vec2 direction = glm::normalize(Vec2(1.0f, -dip));
        const float expected = SPEED * direction.x * SECONDS;  // what the wall leaves of the move
        for (int rate : {30, 60, 144}) {
            SCOPED_TRACE(::testing::Message() << "dip " << dip << " at " << rate << " frames a second");
            ManualClock ownClock{0};
            Random ownRandom{1};
            World arena({.clock = ownClock, .random = ownRandom, .resources = nullptr, .dataFolder = {}});
            Scene& scene = arena.LoadBootScene("Boot");
            for (int cell = -2; cell < 10; ++cell) {
                GameObject& wall = scene.CreateRoot("wall");
                wall.transform().localPosition({static_cast<float>(cell), WALL_TOP - 0.5f, 0.0f});
                wall.AddBehaviour<BoxCollider>(BoxSettings{.size = Vec2(1.0f), .layer = "LevelWall"});
            }
            GameObject& hero = scene.CreateRoot("hero");
            hero.AddBehaviour<Rigidbody>(BodyKind::Dynamic);
            hero.AddBehaviour<CircleCollider>(CircleSettings{.radius = RADIUS, .layer = "Player"});
            hero.AddBehaviour<Walker>(direction, SPEED);

            float lowest = At(hero).y;
            const int frames = static_cast<int>(std::lround(SECONDS * static_cast<float>(rate)));
            for (int frame = 0; frame < frames; ++frame) {
                arena.RunFrame(1.0f / static_cast<float>(rate));
                lowest = std::min(lowest, At(hero).y);
            }
            EXPECT_NEAR(At(hero).x, expected, 0.002f);     // no catching on the seams
            EXPECT_GT(lowest - RADIUS, WALL_TOP - 0.01f);  // no sinking in
        }
    }
}

TEST_F(MovementTest, RequestedMoveWinsOverTransformWriteWhichAlonePlacesTheBody) {
    GameObject& hero = Ball("hero", {0.0f, 0.0f}, {.radius = 0.5f, .layer = "Player"});
    Rigidbody& body = *hero.Get<Rigidbody>();
    Wall("wall", {3.0f, 0.0f});

    // Both in one frame: the move is resolved against the wall; the write is overruled.
    hero.transform().localPosition({-5.0f, 0.0f, 0.0f});
    body.MovePosition({4.0f, 0.0f});
    Frames(1);
    EXPECT_NEAR(body.position().x, 2.0f, 0.01f);
    EXPECT_NEAR(At(hero).x, body.position().x, 1e-5f);

    // A write alone puts the body there at once, wall or no wall between.
    hero.transform().localPosition({6.0f, 1.0f, 0.0f});
    EXPECT_EQ(body.position(), Vec2(6.0f, 1.0f));  // before any step
    Frames(1);
    EXPECT_EQ(body.position(), Vec2(6.0f, 1.0f));

    // So does moving a parent.
    GameObject& parent = Object("parent", {0.0f, 0.0f});
    hero.SetParent(&parent, true);
    parent.transform().localPosition({0.0f, 10.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(body.position(), Vec2(6.0f, 11.0f));
    EXPECT_EQ(At(hero), Vec2(6.0f, 11.0f));

    // A placement asked of the body itself is exact too, and drops the frame's move.
    body.MovePosition({0.0f, 0.0f});
    body.position({-2.0f, -2.0f});
    EXPECT_EQ(At(hero), Vec2(-2.0f, -2.0f));
    Frames(1);
    EXPECT_EQ(body.position(), Vec2(-2.0f, -2.0f));
}

TEST_F(MovementTest, WalksThroughWhatItOnlyOverlaps) {
    // Neither collider is a sensor; the matrix alone says the two only overlap.
    GameObject& hero = Ball("hero", {-2.0f, 0.0f}, {.radius = 0.5f, .layer = "Player"});
    hero.AddBehaviour<Walker>(Vec2(1.0f, 0.0f), 4.0f);
    Ball("trap", {0.0f, 0.0f}, {.radius = 0.5f, .layer = "Trigger"}, BodyKind::Static);
    Frames(60);
    EXPECT_NEAR(At(hero).x, 2.0f, 1e-3f);
    EXPECT_NEAR(At(hero).y, 0.0f, 1e-6f);
    EXPECT_EQ(Take(), (Lines{"hero overlap trap", "hero overlap-exit trap", "trap overlap hero",
                             "trap overlap-exit hero"}));
}

TEST_F(MovementTest, StepsOnceAFrameWithScaledTimeAndNotAtAllWhenStopped) {
    GameObject& weapon = Ball("weapon", {0.0f, 0.0f}, {.radius = 0.2f, .layer = "Weapon"});
    Rigidbody& body = *weapon.Get<Rigidbody>();
    body.velocity({1.0f, 0.0f});
    Frames(60);  // a second
    EXPECT_NEAR(body.position().x, 1.0f, 1e-4f);

    world.timeScale(0.5f);
    Frames(60);
    EXPECT_NEAR(body.position().x, 1.5f, 1e-4f);

    world.timeScale(0.0f);
    body.MovePosition({5.0f, 0.0f});
    Frames(10);
    EXPECT_NEAR(body.position().x, 1.5f, 1e-4f);
    EXPECT_EQ(body.velocity(), Vec2(1.0f, 0.0f));

    // A stall is simulated as the longest frame, once.
    world.timeScale(1.0f);
    Frames(1, 1.0f);
    EXPECT_NEAR(body.position().x, 1.5f + MAX_FRAME_STEP, 1e-4f);
}

TEST_F(MovementTest, CollidersRideTheirObjectsBodyWhicheverCameFirst) {
    world.templates().Register("collider first", [](GameObject& root) {
        root.AddBehaviour<CircleCollider>(CircleSettings{.radius = 0.5f, .layer = "Weapon"});
        root.AddBehaviour<Rigidbody>(BodyKind::Kinematic);
    });
    GameObject& built = *world.templates().Instantiate("collider first", world.bootScene());
    GameObject& added = Object("added", {3.0f, 0.0f});
    added.AddBehaviour<CircleCollider>(CircleSettings{.radius = 0.5f, .layer = "Weapon"});
    added.AddBehaviour<Rigidbody>(BodyKind::Kinematic);
    const LayerMask weapons = physics().layers().Mask({"Weapon"});
    for (GameObject* object : {&built, &added}) {
        SCOPED_TRACE(object->name());
        object->Get<Rigidbody>()->velocity({0.0f, 1.0f});
        Frames(60);
        const Vec2 below{object->transform().localPosition().x, -5.0f};
        const auto hit = physics().RayCast(below, {0.0f, 1.0f}, weapons);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 5.5f, 1e-3f);  // the collider went up with its body

        // A body switched off alone leaves its collider standing where it was.
        object->Get<Rigidbody>()->enabled(false);
        Frames(60);
        EXPECT_NEAR(physics().RayCast(below, {0.0f, 1.0f}, weapons)->distance, 5.5f, 1e-3f);
    }
}

TEST_F(MovementTest, BodyOfAnInactiveObjectIsOutOfTheWorldAndComesBackAtRest) {
    GameObject& hero = Ball("hero", {0.0f, 0.0f}, {.radius = 0.5f, .layer = "Player"});
    Rigidbody& body = *hero.Get<Rigidbody>();
    body.velocity({2.0f, 0.0f});
    GameObject& trap = Ball("trap", {3.0f, 0.0f}, {.radius = 0.5f, .layer = "Trigger"}, BodyKind::Static);
    hero.SetActive(false);
    Frames(120);
    EXPECT_EQ(body.position(), Vec2(0.0f, 0.0f));
    EXPECT_TRUE(Take().empty());  // it never reached the trap

    hero.transform().localPosition({3.0f, 0.0f, 0.0f});
    hero.SetActive(true);
    Frames(10);
    EXPECT_EQ(body.position(), Vec2(3.0f, 0.0f));
    EXPECT_EQ(body.velocity(), Vec2(0.0f));
    EXPECT_EQ(Take(), (Lines{"hero overlap trap", "trap overlap hero"}));
    (void)trap;
}

}  // namespace
}  // namespace engine::testing
