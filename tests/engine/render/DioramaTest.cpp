#include "RenderFixture.h"

#include "engine/platform/TtfGlyphs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine::testing {
namespace {

constexpr glm::ivec2 WINDOW{540, 960};
constexpr Color FLOOR{0.55f, 0.62f, 0.48f, 1.0f};

/// A corner of a room as the game shows it: the tilted camera, walls, a hero and an enemy put
/// together from primitives, each on its blob shadow, a thrown weapon's trail, a hit's sparks and
/// a floating number.
class DioramaTest : public RenderTest {
protected:
    DioramaTest() : RenderTest(WINDOW), font(OpenFont(CINDERDEEP_FONT, 40)) {}

    GameObject& Model(const char* name, glm::vec3 at, float shadow) {
        GameObject& root = Root(name);
        root.transform().localPosition(at);
        root.AddBehaviour<BlobShadow>(shadow);
        return root;
    }
    void Part(GameObject& model, Primitive primitive, glm::vec3 at, glm::vec3 scale, Color color) {
        GameObject& part = model.CreateChild("part");
        part.transform().localPosition(at);
        part.transform().localScale(scale);
        part.AddBehaviour<MeshRenderer>(primitive, color);
    }

    std::unique_ptr<Font> font;
};

TEST_F(DioramaTest, ARoomCornerDrawsInAFewCalls) {
    GameObject& rig = Root("camera");
    rig.transform().localPosition({0.0f, -7.0f, -12.0f});
    rig.transform().localEulerAngles({-30.0f, 0.0f, 0.0f});
    Camera& camera = rig.AddBehaviour<Camera>();
    camera.orthographicSize = 6.0f;
    camera.background = BACKGROUND;

    GameObject& floor = Root("floor");
    floor.AddBehaviour<SpriteRenderer>(nullptr, glm::vec2(7.0f, 12.0f), FLOOR).sortingOrder = -200;
    for (int i = 0; i < 7; ++i) {
        GameObject& wall = Model("wall", {-3.0f + i, 5.5f, 0.0f}, 0.0f);
        Part(wall, Primitive::Box, {0, 0, -0.5f}, glm::vec3(1.0f), Color(0.55f, 0.5f, 0.6f, 1.0f));
    }
    GameObject& hero = Model("hero", {-1.0f, 0.0f, 0.0f}, 1.6f);
    Part(hero, Primitive::Capsule, {0, 0, -0.75f}, {0.6f, 0.6f, 0.5f}, Color(0.2f, 0.45f, 0.9f, 1.0f));
    Part(hero, Primitive::Sphere, {0, 0, -1.5f}, glm::vec3(0.55f), Color(1.0f, 0.8f, 0.6f, 1.0f));
    Part(hero, Primitive::Cone, {0, 0, -1.95f}, {0.6f, 0.6f, 0.4f}, Color(0.9f, 0.2f, 0.2f, 1.0f));
    GameObject& enemy = Model("enemy", {1.5f, 2.0f, 0.0f}, 1.8f);
    Part(enemy, Primitive::Cylinder, {0, 0, -0.45f}, {0.9f, 0.9f, 0.9f}, Color(0.4f, 0.8f, 0.3f, 1.0f));
    Part(enemy, Primitive::Sphere, {0, 0, -1.05f}, glm::vec3(0.7f), Color(0.4f, 0.8f, 0.3f, 1.0f));

    GameObject& weapon = Root("weapon");
    TrailRenderer& trail = weapon.AddBehaviour<TrailRenderer>();
    trail.startColor = Color(1.0f, 1.0f, 1.0f, 0.9f);
    trail.time = 0.5f;
    ParticleSettings sparks;
    sparks.burst = 40;
    sparks.duration = 0.1f;
    sparks.startColor = Color(1.0f, 0.6f, 0.2f, 1.0f);
    sparks.endColor = Color(1.0f, 0.3f, 0.1f, 0.0f);
    GameObject& hit = Root("hit");
    hit.transform().localPosition({1.5f, 2.0f, -1.0f});
    hit.AddBehaviour<ParticleSystem>(sparks).material = &graphics.additiveMaterial();
    GameObject& number = Root("damage");
    number.transform().localPosition({1.5f, 2.0f, -2.2f});
    number.AddBehaviour<TextRenderer>(font.get(), "-12 Щит", 0.6f, Color(1.0f, 0.95f, 0.3f, 1.0f));

    for (int frame = 0; frame < 12; ++frame) {
        weapon.transform().localPosition({-0.5f + frame * 0.15f, 0.5f + frame * 0.12f, -0.8f});
        world.RunFrame(FRAME);
    }
    const Image image = graphics.ReadScreen();
    Save(image, "diorama.png");
    // Walls, hero and enemy parts: one instanced call a primitive; the floor, shadows, trail,
    // sparks and text: one batch each wherever their textures change.
    EXPECT_LE(world.FindModule<RenderWorld>()->lastDrawCalls(), 10);
    const Color floorNextToHero = At(image, camera, {-2.2f, -0.6f, 0.0f});
    const Color underHero = At(image, camera, {-1.0f, -0.35f, 0.0f});  // just in front of its feet
    EXPECT_THAT(floorNextToHero, NearColor(FLOOR));
    EXPECT_LT(underHero.g, FLOOR.g * 0.8f);  // the blob shadow darkens the floor
}

}  // namespace
}  // namespace engine::testing
