// The compiled asset files as the engine reads them: models, particle effects and the sprite index.
#include "engine/render/ModelFile.h"
#include "engine/render/ParticleEffectFile.h"
#include "engine/render/SpriteIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace engine {
namespace {

TEST(AssetFilesTest, AModelIsATreeOfPartsEachWithTheMeshOfItsShapes) {
    const auto model = ReadModel(R"({"name": "Lamp", "shadow": 0.5, "parts": [
        {"name": "base", "shapes": [{"shape": "box", "color": [1, 0, 0, 1]}],
         "parts": [{"name": "arm", "position": [0, 0, -1], "scale": [2, 2, 2],
                    "shapes": [{"shape": "sphere", "size": [0.5, 0.5, 0.5], "position": [0, 0, -0.25],
                                "color": [0, 1, 0, 1]}]}]},
        {"name": "empty"}]})");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->name, "Lamp");
    EXPECT_FLOAT_EQ(model->shadow, 0.5f);
    // Counts the top level only, "base" and "empty"; "arm" hangs below "base", yet Find reaches it
    // by name.
    ASSERT_EQ(model->parts.size(), 2u);
    EXPECT_EQ(model->parts[0].mesh.triangleCount(), 12u);  // a box: six faces of two
    const ModelPart* arm = model->Find("arm");
    ASSERT_TRUE(arm);
    EXPECT_EQ(arm->position, Vec3(0, 0, -1));
    EXPECT_EQ(arm->scale, Vec3(2.0f));
    // The shape is placed in the part's own space: half a unit across, its centre a quarter up.
    float top = 0.0f;
    // Up is towards negative z, so the top is the smallest value: the centre at -0.25 less the
    // radius of 0.25 gives -0.5. Had the part's own scale of 2 and position of -1 been baked into
    // the vertices, it would be -2.
    for (const MeshVertex& vertex : arm->mesh.vertices) top = std::min(top, vertex.position.z);
    EXPECT_NEAR(top, -0.5f, 1e-5f);
    EXPECT_EQ(arm->mesh.vertices.front().color, Color(0, 1, 0, 1));
    // A part without shapes is kept with an empty mesh, so it can still be found by name.
    EXPECT_TRUE(model->Find("empty")->mesh.vertices.empty());
    EXPECT_FALSE(model->Find("lamp"));
}

TEST(AssetFilesTest, BrokenFilesAreRefusedWithAReason) {
    // One bad text and the reader that must refuse it. The reader is wrapped as a function giving
    // a bool because the three readers return different types and could not share a table
    // otherwise.
    struct Case {
        const char* what;
        std::function<bool(const char*, std::string*)> read;
        const char* text;
    };
    auto model = [](const char* text, std::string* error) { return ReadModel(text, error).has_value(); };
    auto effect = [](const char* text, std::string* error) {
        return ReadParticleEffect(text, error).has_value();
    };
    auto index = [](const char* text, std::string* error) {
        return ReadSpriteIndex(text, error).has_value();
    };
    // The texts are well-formed JSON, so the refusal has to come from checking the content. The
    // last two sprites show how narrow a case is: the second has the size that the first lacks,
    // which leaves its two-number border as the flaw.
    const Case cases[] = {
        {"a shape the builder has not", model,
         R"({"name": "A", "parts": [{"name": "p", "shapes": [{"shape": "torus", "color": [1,1,1,1]}]}]})"},
        {"a shape without a colour", model,
         R"({"name": "A", "parts": [{"name": "p", "shapes": [{"shape": "box"}]}]})"},
        {"a rotation of three", model, R"({"name": "A", "parts": [{"name": "p", "rotation": [0, 0, 1]}]})"},
        {"an effect without a name", effect, R"({"burst": 3})"},
        {"a count that is text", effect, R"({"name": "E", "burst": "many"})"},
        {"a colour of three", effect, R"({"name": "E", "startColor": [1, 1, 1]})"},
        {"a sprite without a size", index, R"({"sprites": [{"name": "a", "file": "a.svg", "hash": 1}]})"},
        {"borders of two", index,
         R"({"sprites": [{"name": "a", "file": "a.svg", "hash": 1, "size": [4, 4], "border": [1, 1]}]})"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a reason left by an earlier one cannot pass for this one's.
        std::string error;
        EXPECT_FALSE(c.read(c.text, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(AssetFilesTest, AnEffectKeepsTheDefaultsOfWhatItLeavesOut) {
    // Names only burst, gravity and endColor. The fields it omits are compared with a
    // default-built ParticleSettings instead of written numbers, so changing a default does not
    // break the test.
    const auto effect = ReadParticleEffect(R"({"name": "Puff", "burst": 5, "gravity": [0, 0, 3],
                                              "endColor": [1, 0, 0, 0.5]})");
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->settings.burst, 5);
    EXPECT_EQ(effect->settings.gravity, glm::vec3(0, 0, 3));
    EXPECT_EQ(effect->settings.endColor, Color(1, 0, 0, 0.5f));
    const ParticleSettings defaults;
    EXPECT_EQ(effect->settings.maxParticles, defaults.maxParticles);
    EXPECT_EQ(effect->settings.direction, defaults.direction);
    // The effect's own fields have defaults too: no sprite and no additive blending.
    EXPECT_TRUE(effect->sprite.empty());
    EXPECT_FALSE(effect->additive);
}

}  // namespace
}  // namespace engine
