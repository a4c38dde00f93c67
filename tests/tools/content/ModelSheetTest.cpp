// Every starter model compiled, read by the engine's loader and drawn off screen through the
// room's tilted camera, some of them posed by their clips: a contact sheet to look at
// ("models.png" in the build folder), and checks that each model draws a shape of its own.
#include "ContentFolder.h"

#include "engine/core/Resources.h"
#include "engine/motion/ClipFile.h"
#include "engine/render/ModelFile.h"
#include "engine/render/RenderFixture.h"

#include <fmt/format.h>

namespace content {
namespace {

using engine::testing::BACKGROUND;

constexpr glm::ivec2 SHEET{960, 720};
constexpr int COLUMNS = 4;
constexpr float SPACING_X = 3.0f;  // world units between cells
constexpr float SPACING_Y = 3.2f;
constexpr float FACING = 200.0f;  // a heading that shows each model's front and its right side

struct Cell {
    const char* model;
    const char* clip;  // none for the rest pose
    float time;
};

constexpr Cell CELLS[] = {
    {"Hero", nullptr, 0.0f}, {"Slime", nullptr, 0.0f},  {"Bat", nullptr, 0.0f},  {"Wall", nullptr, 0.0f},
    {"Door", nullptr, 0.0f}, {"Coin", nullptr, 0.0f},   {"Hero", "run", 0.125f}, {"Slime", "attack", 0.4f},
    {"Bat", "attack", 0.5f}, {"Door", "opening", 0.6f}, {"Hero", "throw", 0.2f}, {"Hero", "death", 0.6f},
};

class ModelSheetTest : public engine::testing::RenderTest {
protected:
    ModelSheetTest() : RenderTest(SHEET) {
        Diagnostics diagnostics;
        Documents documents = content.Compile(diagnostics);
        EXPECT_FALSE(diagnostics.HasErrors()) << diagnostics.Report();
        std::string error;
        EXPECT_TRUE(Write(documents, content.resources(), &error)) << error;
    }

    const engine::ModelMeshes& Load(const std::string& name) {
        if (auto found = meshes.find(name); found != meshes.end()) return *found->second;
        engine::Resources resources(content.resources());
        std::string error;
        std::optional<engine::Model> model =
            engine::ReadModel(resources.Read(fmt::format("Models/{}.json", name)).value_or(""), &error);
        EXPECT_TRUE(model) << name << ": " << error;
        models[name] = std::make_unique<engine::Model>(model.value_or(engine::Model{}));
        if (auto text = resources.Read(fmt::format("Clips/{}.json", name)))
            clips[name] =
                std::make_unique<engine::ModelClips>(engine::ReadClips(*text).value_or(engine::ModelClips{}));
        return *(meshes[name] = std::make_unique<engine::ModelMeshes>(*models[name]));
    }

    /// The room's tilted camera, looking at the floor point `at`.
    engine::Camera& RoomCamera(glm::vec3 at = glm::vec3(0.0f), float halfHeight = 4.8f) {
        constexpr float HEIGHT = 16.0f, TILT = 35.0f;
        engine::GameObject& rig = Root("camera");
        rig.transform().localPosition(at + glm::vec3(0.0f, -HEIGHT * std::tan(glm::radians(TILT)), -HEIGHT));
        rig.transform().localEulerAngles({-TILT, 0.0f, 0.0f});
        engine::Camera& camera = rig.AddBehaviour<engine::Camera>();
        camera.orthographicSize = halfHeight;
        camera.background = BACKGROUND;
        return camera;
    }

    static glm::vec3 Place(int index) {
        const int column = index % COLUMNS, row = index / COLUMNS;
        return {(static_cast<float>(column) - 1.5f) * SPACING_X, (1.0f - static_cast<float>(row)) * SPACING_Y,
                0.0f};
    }

    engine::GameObject& Show(const Cell& cell, int index) {
        engine::GameObject& root = Root(cell.model);
        root.transform().localPosition(Place(index));
        root.transform().localRotationZ(FACING);
        engine::BuildModel(Load(cell.model), root);
        if (cell.clip) {
            const engine::Clip* clip =
                clips.contains(cell.model) ? clips[cell.model]->Find(cell.clip) : nullptr;
            EXPECT_TRUE(clip) << cell.model << " has no clip " << cell.clip;
            if (clip) engine::ClipBinding(*clip, root).Apply(cell.time);
        }
        return root;
    }

    /// Which pixels of the cell's box differ from the background: the model's silhouette.
    static std::vector<bool> Silhouette(const engine::Image& image, const engine::Camera& camera, int index) {
        constexpr int HALF_WIDTH = 110, HALF_HEIGHT = 125;
        const glm::vec2 centre =
            camera.WorldToScreen(Place(index) + glm::vec3(0, 0, -0.8f), {image.width, image.height});
        std::vector<bool> mask;
        for (int y = -HALF_HEIGHT; y < HALF_HEIGHT; ++y)
            for (int x = -HALF_WIDTH; x < HALF_WIDTH; ++x) {
                const int px = std::clamp(static_cast<int>(centre.x) + x, 0, image.width - 1);
                const int py = std::clamp(static_cast<int>(centre.y) + y, 0, image.height - 1);
                const engine::Color c = image.Pixel(px, py);
                mask.push_back(std::abs(c.r - BACKGROUND.r) + std::abs(c.g - BACKGROUND.g) +
                                   std::abs(c.b - BACKGROUND.b) >
                               0.05f);
            }
        return mask;
    }

    ContentFolder content;
    std::map<std::string, std::unique_ptr<engine::Model>> models;
    std::map<std::string, std::unique_ptr<engine::ModelClips>> clips;
    std::map<std::string, std::unique_ptr<engine::ModelMeshes>> meshes;
};

TEST_F(ModelSheetTest, EachModelDrawsItsOwnSilhouetteWithTheWeaponInTheHerosHand) {
    engine::Camera& camera = RoomCamera();
    std::vector<engine::GameObject*> shown;
    for (int i = 0; i < static_cast<int>(std::size(CELLS)); ++i) shown.push_back(&Show(CELLS[i], i));
    const engine::Image image = Draw();
    Save(image, "models.png");

    // The axe's grip is where the hand is, in the rest pose and mid-run.
    for (int cell : {0, 6}) {
        engine::GameObject* arm = shown[cell]->FindDescendant("arm_right");
        engine::GameObject* weapon = shown[cell]->FindDescendant("weapon");
        ASSERT_TRUE(arm && weapon);
        const glm::vec3 hand = arm->transform().TransformPoint({0.0f, 0.0f, 0.4f});
        EXPECT_LT(glm::distance(hand, weapon->transform().worldPosition()), 0.05f) << "cell " << cell;
    }
    // The rest poses of the six models: each covers pixels, and no two cover nearly the same.
    constexpr int MODELS = 6;
    std::vector<std::vector<bool>> masks;
    for (int i = 0; i < MODELS; ++i) {
        masks.push_back(Silhouette(image, camera, i));
        EXPECT_GT(std::count(masks.back().begin(), masks.back().end(), true), 400)
            << CELLS[i].model << " drew nothing";
    }
    for (int a = 0; a < MODELS; ++a)
        for (int b = a + 1; b < MODELS; ++b) {
            std::size_t both = 0, either = 0;
            for (std::size_t p = 0; p < masks[a].size(); ++p) {
                both += masks[a][p] && masks[b][p];
                either += masks[a][p] || masks[b][p];
            }
            EXPECT_LT(static_cast<float>(both) / static_cast<float>(either), 0.7f)
                << CELLS[a].model << " and " << CELLS[b].model << " look alike";
        }
    // A clip moves parts: the running hero covers other pixels than the standing one.
    const std::vector<bool> running = Silhouette(image, camera, 6);
    EXPECT_NE(running, masks[0]);
}

// A close look at the hero from either side ("hero.png"), for whoever changes his model: the
// axe's blade stands clear of his body, above the hand that holds it.
TEST_F(ModelSheetTest, TheHerosAxeStandsAboveHisHand) {
    engine::Camera& camera = RoomCamera({0.0f, 0.0f, -0.9f}, 1.3f);
    std::vector<engine::GameObject*> heroes;
    for (auto [x, heading] : {std::pair{-1.1f, 200.0f}, std::pair{1.1f, 150.0f}}) {
        engine::GameObject& hero = Root("Hero");
        hero.transform().localPosition({x, 0.0f, 0.0f});
        hero.transform().localRotationZ(heading);
        engine::BuildModel(Load("Hero"), hero);
        engine::BuildModel(Load("WeaponRustyAxe"), *hero.FindDescendant("weapon"));
        heroes.push_back(&hero);
    }
    const engine::Image image = Draw();
    Save(image, "hero.png");
    const engine::Color steel = engine::ColorFromHex(0xc8d0dcff);
    for (engine::GameObject* hero : heroes) {
        engine::Transform& weapon = hero->FindDescendant("weapon")->transform();  // the grip
        const glm::vec3 blade = weapon.TransformPoint({0.0f, 0.2f, -0.64f});
        EXPECT_LT(blade.z, weapon.worldPosition().z - 0.5f);  // well above the fist
        const glm::vec2 pixel = camera.WorldToScreen(blade, {image.width, image.height});
        const engine::Color seen = image.Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        EXPECT_NEAR(seen.b / seen.r, steel.b / steel.r, 0.08f) << "no steel where the blade should be";
    }
}

}  // namespace
}  // namespace content
