// The battle's effects drawn off screen through the dungeon's camera rig, as a player sees them:
// each must show on the floor where it was asked for, and the pictures are kept for a look.
#include "engine/render/RenderFixture.h"

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/room/LevelData.h"
#include "battle/run/CleanupSystems.h"
#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/core/Resources.h"
#include "engine/platform/TtfGlyphs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Ui.h"
#include "library/LocalizationRecords.h"
#include "library/StringHash.h"
#include "presentation/camera/CameraController.h"
#include "presentation/camera/CameraSystems.h"
#include "presentation/effects/EffectSystem.h"
#include "presentation/effects/EffectTemplates.h"
#include "services/PrefabsAsset.h"

namespace {

// The fixture's default size. The ring test loops over PHONE rather than screen, so a TEST_F here
// has to keep this default.
constexpr glm::ivec2 PHONE{540, 960};
/// The screens the game lays out for: 9:16, 9:19.5 and 3:4.
constexpr glm::ivec2 SCREENS[] = {PHONE, {540, 1170}, {720, 960}};
// World units across the room. The room's size and the camera's fit both use it, and the block
// grid in the constructor repeats it as 11, so the two have to change together.
constexpr float ROOM_WIDTH = 11;
const std::filesystem::path RESOURCES = std::filesystem::path(CINDERDEEP_SHOTS) / "resources";

// The crypt's floor, in two stones, so that a warp of the picture shows.
constexpr engine::Color STONE{0.27f, 0.25f, 0.33f, 1.0f};
constexpr engine::Color STONE_LIGHT{0.32f, 0.30f, 0.39f, 1.0f};

/// The shared contexts that the floating text reads its words from, new for each test.
Contexts& Fresh() {
    // Swapping the shared instance drops the entities and settings of the test before. The fixture
    // keeps the returned reference, so a second call during a test would leave it dangling.
    Contexts::sharedInstance(std::make_unique<Contexts>());
    return Contexts::sharedInstance();
}

// Members are built in the order of their declaration, whatever the initializer list says: the
// screen before the window, the world before its boot scene, and the scene before the rig and the
// game root made in it.
class EffectShotsTest : public ::testing::Test {
protected:
    explicit EffectShotsTest(glm::ivec2 screen = PHONE)
        : screen(screen),
          window(engine::WindowOptions{.title = "effects", .size = screen, .resizable = false}),
          graphics(window.drawableSize()),
          fonts([](int size) { return engine::OpenFont(RESOURCES / "Fonts/Comfortaa-Bold.ttf", size); }),
          rig(BuildCameraRig(boot.CreateRoot("CameraRig"))),
          game(boot.CreateRoot("Game")) {
        world.Module<engine::RenderWorld>().Attach(&graphics);
        // The game root becomes the parent of effects sent to ROOT_TARGET. Both pointers are
        // borrowed from the boot scene.
        contexts.global().SetGame(&game.transform(), &rig);
        // An effect needs its name in the catalogue and its template in the world's registry. A
        // request that lacks either is dropped without a picture.
        EffectTemplates::CatalogueEffects(catalogue);
        contexts.global().SetPrefabs(&catalogue);
        auto table = std::make_shared<LibLocalization>();
        table->strs->push_back(
            LibLocalizationStr{.key = "str_miss", .hash = StringHash("str_miss"), .str = "Miss"});
        table->strs->push_back(LibLocalizationStr{
            .key = "str_headshot", .hash = StringHash("str_headshot"), .str = "Headshot!"});
        contexts.global().SetLocalization(table);
        LibRoom room;
        room.size = {ROOM_WIDTH, 12};
        room.blocks.emplace(11, 12);
        contexts.game().SetLevel(std::make_shared<LevelData>(room));

        // The world is lent the fonts by pointer, which is why the destructor takes them back.
        engine::Ui::Of(world).fonts(&fonts);
        EffectTemplates::RegisterEffects(world.templates());
        // The camera's size is worked out from the room's width and this screen's shape, so one
        // scene serves all three screens.
        rig.Init(CameraInitializeSystem::FittingSize(ROOM_WIDTH, static_cast<float>(screen.x),
                                                     static_cast<float>(screen.y)));
        rig.Transform().worldPosition({0, 5, 0});
        // The floor reaches 17 tiles above and below the camera's y of 5, and 7 to either side,
        // which is wider than the room.
        for (int x = -7; x <= 7; ++x)
            for (int y = -12; y <= 22; ++y) {
                engine::GameObject& tile = game.CreateChild("Floor");
                tile.transform().localPosition({x, y, 0});
                // In C++ the remainder of a negative odd sum is -1, which still counts as true, so
                // the chequer runs on unbroken through zero.
                tile.AddBehaviour<engine::SpriteRenderer>(nullptr, glm::vec2(1),
                                                          (x + y) % 2 ? STONE : STONE_LIGHT);
            }
    }
    // The fonts are declared after the world and so die before it. Clearing the pointer first
    // keeps the world from holding dead fonts while it is torn down.
    ~EffectShotsTest() override { engine::Ui::Of(world).fonts(nullptr); }

    // Makes the request but shows nothing yet. The caller adds damage, a word or a flight to the
    // returned entity before effects.Execute reads it.
    GameEntity& Request(std::string_view effect, engine::Vec2 at, float height,
                        glm::vec4 color = {1, 1, 1, 1}) {
        GameEntity& request = contexts.game().CreateEntity();
        request.AddEffect(std::string(effect), EffectSystem::ROOT_TARGET, at, height, color);
        return request;
    }
    /// Whether the picture changed near where a point of the room lands, beyond a byte's noise.
    bool Changed(const engine::Image& before, const engine::Image& after, glm::vec3 point,
                 int reach = 30) const {
        // The point goes through the same camera that drew the picture, so the check follows the
        // screen's shape.
        const glm::vec2 centre = rig.Camera().WorldToScreen(point, screen);
        int changed = 0;
        for (int y = static_cast<int>(centre.y) - reach; y <= static_cast<int>(centre.y) + reach; ++y)
            for (int x = static_cast<int>(centre.x) - reach; x <= static_cast<int>(centre.x) + reach; ++x) {
                // A point near the border has part of its square off the picture, and those pixels
                // are skipped rather than read.
                if (x < 0 || y < 0 || x >= screen.x || y >= screen.y) continue;
                const engine::Color a = before.Pixel(x, y), b = after.Pixel(x, y);
                // The three channel differences are summed. One byte step in each gives about
                // 0.012, far below 0.15, which is about 38 steps in all.
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.15f) ++changed;
            }
        // Six pixels are enough for a thin effect: a reach of 30 looks at 61 by 61, or 3721,
        // pixels.
        return changed >= 6;
    }

    glm::ivec2 screen;
    engine::Window window;
    engine::Graphics graphics;
    engine::ManualClock clock{0};
    engine::Random random{3};
    engine::Resources resources{RESOURCES};
    engine::World world{{.clock = clock, .random = random, .resources = &resources, .dataFolder = {}}};
    engine::Scene& boot = world.LoadBootScene("Boot");
    Contexts& contexts = Fresh();
    engine::Fonts fonts;
    CameraController& rig;
    engine::GameObject& game;
    PrefabsAsset catalogue;
    EffectSystem effects{contexts, world.pool()};
    DestroyCleanupSystem cleanup{contexts, &world.pool()};
};

class EffectGalleryTest : public EffectShotsTest, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    EffectGalleryTest() : EffectShotsTest(GetParam()) {}
};

// Each request also records where it should appear. A picture of the bare floor is then compared
// with one taken after the effects have run, near each recorded point.
TEST_P(EffectGalleryTest, EveryEffectShowsWhereItWasAsked) {
    struct Shown {
        std::string what;
        glm::vec3 look;  // where on screen it must show, as a point of the room
    };
    std::vector<Shown> shown;
    const auto text = [&](engine::Vec2 at, glm::vec4 color) -> GameEntity& {
        // The text is asked for at height 1 but rises as it plays, so it is looked for at height
        // 2.
        shown.push_back({"floating text", {at.x, at.y, -2.0f}});
        return Request(EffectTemplates::TEXT, at, 1.0f, color);
    };
    text({-3.5f, 9}, {1, 1, 1, 1}).AddDamage(23.5f);
    text({-1.2f, 9}, {1, 0, 0, 1}).AddDamage(148);
    text({1.2f, 9}, {0, 1, 0, 1}).AddHeal(12);
    text({3.5f, 9}, {1, 1, 1, 1}).AddText("str_miss");
    text({0, 7}, {1, 0, 0, 1}).AddText("str_headshot");
    const auto effect = [&](std::string_view name, engine::Vec2 at, float height) -> GameEntity& {
        // Up from the floor is negative z, so a height of 1.5 is looked for at z -1.5.
        shown.push_back({std::string(name), {at.x, at.y, -height}});
        return Request(name, at, height);
    };
    effect(EffectTemplates::ENEMY_DEATH, {-3, 4.5f}, 0.1f);
    effect(EffectTemplates::HEAL, {0, 4.5f}, 1.5f);
    effect(EffectTemplates::HIT_SPLASH, {3, 4.5f}, 0.7f);
    effect(EffectTemplates::FOOTSTEP, {-3, 1.5f}, 0);
    effect(EffectTemplates::WEAPON_BOUNCE, {0, 1.5f}, 0.5f);
    // The flight's target is an offset: from (2, 0) by (1, 3) in 0.3 s. The point recorded for it
    // is halfway, at (2.5, 1.5), and high in its arc.
    Request("PuddleFly", {2, 0}, 0).AddEffectBulletMove(0.3f, engine::Vec2(1, 3));
    shown.push_back({"lobbed shot", {2.5f, 1.5f, -2.6f}});

    // The requests exist by now, but nothing is spawned until Execute, so this picture holds the
    // floor alone.
    world.RunFrame(engine::testing::FRAME);
    const engine::Image before = graphics.ReadScreen();
    effects.Execute();
    effects.Cleanup();
    cleanup.Cleanup();
    // Nine frames are a compromise: the text needs time to fade in, while the 0.3 s flight must
    // still be in the air.
    for (int frame = 0; frame < 9; ++frame) world.RunFrame(engine::testing::FRAME);
    const engine::Image after = graphics.ReadScreen();
    std::string error;
    const std::string file = fmt::format("{}/effects-{}x{}.png", CINDERDEEP_SHOTS, screen.x, screen.y);
    EXPECT_TRUE(engine::SavePng(after, file, &error)) << error;
    for (const Shown& s : shown) EXPECT_TRUE(Changed(before, after, s.look, 40)) << s.what;
}

INSTANTIATE_TEST_SUITE_P(Screens, EffectGalleryTest, ::testing::ValuesIn(SCREENS));

TEST_F(EffectShotsTest, TheRingWarpsTheFloorOnlyThroughTheFinalPass) {
    world.RunFrame(engine::testing::FRAME);
    const engine::Image before = graphics.ReadScreen();
    // One Execute is all this test runs, so the request is left uncleaned and is still shown once.
    Request(EffectTemplates::DISTORTION_HIT, {0, 5}, 0.1f);
    effects.Execute();
    for (int frame = 0; frame < 12; ++frame) world.RunFrame(engine::testing::FRAME);
    // Alone on the distortion layer the ring shows only as a warp and a glow of the floor.
    const engine::Image after = graphics.ReadScreen();
    std::string error;
    EXPECT_TRUE(engine::SavePng(after, std::string(CINDERDEEP_SHOTS) + "/effects-ring.png", &error)) << error;
    // A pixel that swaps one stone for the other changes by 0.05 + 0.05 + 0.06 = 0.16 in the
    // colours as set. The limit of 0.05 therefore also counts blended edges and a faint glow.
    int warped = 0;
    for (int y = 0; y < PHONE.y; ++y)
        for (int x = 0; x < PHONE.x; ++x) {
            const engine::Color a = before.Pixel(x, y), b = after.Pixel(x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.05f) ++warped;
        }
    // Out of 518,400 pixels, 200 is a low bar that still rules out a few stray ones.
    EXPECT_GT(warped, 200);
}

}  // namespace
