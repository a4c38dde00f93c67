// The hero and the starter enemies as the room camera's tilt shows them, through their real
// templates and views: the hero with each weapon and in his poses, each enemy in each of its
// states, with bars and status marks. Saves actors-hero.png and actors-enemies.png to look at,
// and checks that each actor stands where its collider is and that no two enemies look alike.

#include "ActorFixture.h"

#include "engine/motion/Animator.h"
#include "engine/platform/SdlImages.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/camera/CameraController.h"

#include <cmath>
#include <functional>

namespace {

using namespace actors;

constexpr glm::ivec2 SCREEN{720, 960};
constexpr float SPACING = 2.2f;  // world units between actors on a row
constexpr engine::Color FLOOR{0.60f, 0.58f, 0.52f, 1.0f};
constexpr engine::Color BACKGROUND{0.16f, 0.15f, 0.2f, 1.0f};

/// The off-screen window; a base before the world's, so the meshes go before the GL context.
struct Screen {
    engine::Window window{engine::WindowOptions{.title = "test", .size = SCREEN, .resizable = false}};
    engine::Graphics graphics{window.drawableSize()};
};

class ActorLookTest : private Screen, public ActorFixture {
protected:
    ActorLookTest() { world.Module<engine::RenderWorld>().Attach(&graphics); }
    ~ActorLookTest() override { world.Module<engine::RenderWorld>().Attach(nullptr); }

    /// The room camera over the floor point `at`, seeing `halfHeight` units up and down, and a
    /// plain floor under it.
    engine::Camera& RoomCamera(glm::vec3 at, float halfHeight) {
        engine::GameObject& rig = world.bootScene().CreateRoot("Camera");
        constexpr float DISTANCE = 30.0f;
        const float tilt = glm::radians(CameraController::TILT_DEGREES);
        rig.transform().localPosition(at + glm::vec3(0.0f, -DISTANCE * std::tan(tilt), -DISTANCE));
        rig.transform().localEulerAngles({-CameraController::TILT_DEGREES, 0.0f, 0.0f});
        engine::Camera& camera = rig.AddBehaviour<engine::Camera>();
        camera.orthographicSize = halfHeight;
        camera.background = BACKGROUND;
        engine::GameObject& floor = world.bootScene().CreateRoot("Floor");
        floor.transform().localPosition(at);
        floor.AddBehaviour<engine::SpriteRenderer>(nullptr, engine::Vec2(40.0f), FLOOR).sortingOrder = -200;
        return camera;
    }
    engine::Image Draw() {
        world.RunFrame(0.0f);
        return graphics.ReadScreen();
    }
    void Save(const engine::Image& image, const std::string& name) {
        std::string error;
        EXPECT_TRUE(engine::SavePng(image, std::string(CINDERDEEP_SHOTS) + "/" + name, &error)) << error;
    }
    /// The pixels around a floor point that differ from the floor: what stands there.
    static std::vector<bool> Silhouette(const engine::Image& image, const engine::Camera& camera,
                                        glm::vec3 at) {
        constexpr int HALF = 56;
        const glm::vec2 centre =
            camera.WorldToScreen(at + glm::vec3(0, 0, -0.7f), {image.width, image.height});
        std::vector<bool> mask;
        for (int y = -HALF; y < HALF; ++y)
            for (int x = -HALF; x < HALF; ++x) {
                const int px = std::clamp(static_cast<int>(centre.x) + x, 0, image.width - 1);
                const int py = std::clamp(static_cast<int>(centre.y) + y, 0, image.height - 1);
                const engine::Color c = image.Pixel(px, py);
                mask.push_back(std::abs(c.r - FLOOR.r) + std::abs(c.g - FLOOR.g) + std::abs(c.b - FLOOR.b) >
                               0.12f);
            }
        return mask;
    }
    /// The hero facing the camera a little from his right, as the sheets show him.
    Player& Posed(engine::Vec2 at, int weapon) {
        Player& view = Hero(at, weapon);
        last->AddRotation(200.0f);
        return view;
    }
};

TEST_F(ActorLookTest, TheHeroWithEachWeaponAndInEachPose) {
    engine::Camera& camera = RoomCamera({0.0f, 1.6f, 0.0f}, 5.0f);
    // Top row: each weapon in his hand; then the moves with a mark each; then the throw, the
    // equipment pose, death and standing.
    std::vector<Player*> views;
    for (int i = 0; i < 4; ++i) views.push_back(&Posed({(i - 1.5f) * SPACING * 0.8f, 5.0f}, AXE + i));
    struct Pose {
        PlayerMoveState move;
        EffectViewType marks;
    };
    const Pose poses[] = {{PlayerMoveState::RUN, EffectViewType::FIRE},
                          {PlayerMoveState::RUN_LEFT, EffectViewType::FROST},
                          {PlayerMoveState::RUN_RIGHT, EffectViewType::POISON},
                          {PlayerMoveState::RUN_BACK, EffectViewType::SHIELD}};
    for (int i = 0; i < 4; ++i) {
        Player& view = Posed({(i - 1.5f) * SPACING * 0.8f, 1.5f}, AXE);
        GameEntity& hero = *last;
        hero.ReplacePlayerMoveState(poses[i].move);
        hero.AddEffectViewState(poses[i].marks);
        views.push_back(&view);
    }
    Player& thrower = Posed({-1.5f * SPACING * 0.8f, -2.0f}, CLEAVER);
    GameEntity* throwing = last;
    Player& proud = *world.templates().Instantiate(BattleTemplates::PLAYER, *root)->Get<Player>();
    proud.Transform()->worldPosition({-0.5f * SPACING * 0.8f, -2.0f, 0.0f});
    proud.body->localRotationZ(200.0f);
    proud.SetWeapon(SPEAR);
    proud.IdleInv();
    Player& fallen = Posed({0.5f * SPACING * 0.8f, -2.0f}, SPEAR);
    GameEntity* dying = last;
    Posed({1.5f * SPACING * 0.8f, -2.0f}, DISC);
    Frames(0.3f);
    throwing->ReplaceAttackTrigger(0, 1.0f);
    dying->AddDeath(0.5f);
    Frames(0.2f);
    const engine::Image image = Draw();
    Save(image, "actors-hero.png");

    // Each weapon draws: the four heroes of the top row differ around the hand.
    std::vector<std::vector<bool>> top;
    for (int i = 0; i < 4; ++i)
        top.push_back(Silhouette(image, camera, {(i - 1.5f) * SPACING * 0.8f, 5.0f, 0}));
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) EXPECT_NE(top[a], top[b]) << WEAPONS[a] << " and " << WEAPONS[b];
    EXPECT_EQ(thrower.animator->currentState(), "throw");
    EXPECT_EQ(fallen.animator->currentState(), "death");
    EXPECT_EQ(proud.animator->currentState(), "idle_inv");
}

TEST_F(ActorLookTest, EachEnemyInEachStateStandsOnItsColliderAndHasAShapeOfItsOwn) {
    engine::Camera& camera = RoomCamera({0.0f, 0.2f, 0.0f}, 7.6f);
    const char* states[] = {"idle", "run", "windup", "attack", "death"};
    const std::function<void(GameEntity&)> into[] = {
        [](GameEntity&) {},
        [](GameEntity& e) { e.ReplaceMoveTrigger(true, 0); },
        [](GameEntity& e) { e.ReplacePrepareTrigger(true, 0); },
        [](GameEntity& e) { e.ReplaceAttackTrigger(0, 1.0f); },
        [](GameEntity& e) { e.AddDeath(0.5f); },
    };
    std::vector<std::vector<Enemy*>> views(5);
    std::vector<std::vector<GameEntity*>> entities(5);
    for (int kind = 0; kind < 5; ++kind)
        for (int state = 0; state < 5; ++state) {
            const engine::Vec2 at{(state - 2) * SPACING * 0.95f, (2 - kind) * SPACING * 1.45f};
            views[std::size_t(kind)].push_back(&Foe(kind, at));
            last->AddRotation(160.0f);
            if (state > 0) last->ReplaceHealth(22.f, 40.f);
            entities[std::size_t(kind)].push_back(last);
        }
    Frames(0.2f);
    for (int kind = 0; kind < 5; ++kind)
        for (int state = 0; state < 5; ++state) into[state](*entities[std::size_t(kind)][std::size_t(state)]);
    Frames(0.25f);
    const engine::Image image = Draw();
    Save(image, "actors-enemies.png");

    std::vector<std::vector<bool>> idle;
    for (int kind = 0; kind < 5; ++kind) {
        for (int state = 0; state < 5; ++state)
            EXPECT_EQ(views[std::size_t(kind)][std::size_t(state)]->animator->currentState(), states[state])
                << ENEMIES[kind];
        const glm::vec3 at = views[std::size_t(kind)][0]->Transform()->worldPosition();
        idle.push_back(Silhouette(image, camera, at));
        EXPECT_GT(std::count(idle.back().begin(), idle.back().end(), true), 600)
            << ENEMIES[kind] << " drew little";
        // Its wind-up is plain to see: it covers other pixels than its idle.
        EXPECT_NE(Silhouette(image, camera, views[std::size_t(kind)][2]->Transform()->worldPosition()),
                  idle.back())
            << ENEMIES[kind];
    }
    for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b) {
            std::size_t both = 0, either = 0;
            for (std::size_t p = 0; p < idle[std::size_t(a)].size(); ++p) {
                both += idle[std::size_t(a)][p] && idle[std::size_t(b)][p];
                either += idle[std::size_t(a)][p] || idle[std::size_t(b)][p];
            }
            EXPECT_LT(static_cast<float>(both) / static_cast<float>(either), 0.7f)
                << ENEMIES[a] << " and " << ENEMIES[b] << " look alike";
        }
}

}  // namespace
