// The asset stages: each format compiles from the starter content, reads back through the
// engine's own loader, and refuses its mistakes at their file and line.
#include "ContentFolder.h"

#include "content/Synth.h"
#include "engine/core/Resources.h"
#include "engine/motion/ClipFile.h"
#include "engine/platform/SdlImages.h"
#include "engine/render/ModelFile.h"
#include "engine/render/ParticleEffectFile.h"
#include "engine/render/SpriteIndex.h"
#include "library/StringHash.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace content {
namespace {

using ::testing::HasSubstr;

/// The starter content compiled and written, and the resource folder to read it back from.
class AssetsTest : public ::testing::Test {
protected:
    // Runs before each test on a content folder of its own. The order matters: the documents are
    // written only once they compile without errors, and the resources open on what was written. A
    // fatal failure here keeps the test's body from running, so no test reads half-made output.
    void SetUp() override {
        Diagnostics diagnostics;
        Documents documents = content.Compile(diagnostics);
        ASSERT_FALSE(diagnostics.HasErrors()) << diagnostics.Report();
        std::string error;
        ASSERT_TRUE(Write(documents, content.resources(), &error)) << error;
        resources = std::make_unique<engine::Resources>(content.resources());
    }
    // Reads one compiled file as text. A missing file fails the test but doesn't stop it, since
    // gtest's fatal assertions need a function that returns void; the caller gets empty text and
    // goes on.
    std::string Resource(const std::string& name) const {
        std::optional<std::string> text = resources->Read(name);
        EXPECT_TRUE(text) << name << " was not written";
        return text.value_or("");
    }

    // Declared before the resources that read from its folder, so it outlives them.
    ContentFolder content;
    std::unique_ptr<engine::Resources> resources;
};

// Follows the hero from its root part down to the weapon mount, checking names, order, placement
// and colour, then makes sure a few other models can be read at all.
TEST_F(AssetsTest, ModelsReadBackAsTreesOfNamedPartsWithMeshes) {
    std::string error;
    std::optional<engine::Model> hero = engine::ReadModel(Resource("Models/Hero.json"), &error);
    ASSERT_TRUE(hero) << error;
    // Fatal, because front() on an empty list is undefined.
    ASSERT_EQ(hero->parts.size(), 1u);  // everything hangs from the body
    const engine::ModelPart& body = hero->parts.front();
    EXPECT_EQ(body.name, "body");
    EXPECT_TRUE(body.mesh.vertices.empty());  // a part that only carries others
    std::vector<std::string> children;
    for (const engine::ModelPart& part : body.parts) children.push_back(part.name);
    // In the order written, whatever order the file's tables are kept in.
    EXPECT_THAT(children, ::testing::ElementsAre("leg_left", "leg_right", "torso"));
    // Find looks below the top level too: the weapon hangs from the right arm, not from the body.
    const engine::ModelPart* weapon = hero->Find("weapon");
    ASSERT_TRUE(weapon);
    EXPECT_TRUE(weapon->mesh.vertices.empty());  // the mount: the game hangs the weapon models there
    EXPECT_FLOAT_EQ(weapon->position.z, 0.42f);
    const engine::ModelPart* arm = hero->Find("arm_right");
    ASSERT_TRUE(arm);
    // Searches the arm's direct children only, which shows that the weapon moves with that arm and
    // isn't merely somewhere in the tree.
    EXPECT_NE(
        std::find_if(arm->parts.begin(), arm->parts.end(), [](const auto& p) { return p.name == "weapon"; }),
        arm->parts.end());
    // glm::angle gives radians and no direction, so this checks how far the arm is turned but not
    // about which axis.
    EXPECT_NEAR(glm::degrees(glm::angle(arm->rotation)), 35.0f, 1e-3f);
    EXPECT_FLOAT_EQ(hero->shadow, 0.95f);
    // Palette colours reach the vertices: the tunic's blue is on the torso.
    const engine::ModelPart* torso = hero->Find("torso");
    // Both halves are needed before the next line: the part must exist and have a first vertex to
    // look at.
    ASSERT_TRUE(torso && !torso->mesh.vertices.empty());
    // A colour channel is its byte over 255: 0xe0 is 224, so blue comes to about 0.878.
    EXPECT_THAT(torso->mesh.vertices.front().color.b, ::testing::FloatNear(0xe0 / 255.0f, 1e-6f));

    for (const char* name : {"Slime", "Bat", "Wall", "Door", "Coin"})
        EXPECT_TRUE(engine::ReadModel(Resource(fmt::format("Models/{}.json", name)))) << name;
}

// Clip files hold offsets from the rest pose, while the compiled keys hold the sum, so the
// expected values below are rest plus offset.
TEST_F(AssetsTest, ClipsReadBackAsTheAnimatorsClipsWithOffsetsAddedToTheRestPose) {
    std::string error;
    std::optional<engine::ModelClips> clips = engine::ReadClips(Resource("Clips/Hero.json"), &error);
    ASSERT_TRUE(clips) << error;
    EXPECT_EQ(clips->model, "Hero");
    const engine::Clip* run = clips->Find("run");
    // Stops the test when either clip is missing, as run is dereferenced from here on.
    ASSERT_TRUE(run && clips->Find("idle"));
    EXPECT_TRUE(run->loop);
    EXPECT_FLOAT_EQ(run->length, 0.5f);
    ASSERT_EQ(run->events.size(), 2u);
    // Events keep their order in time: the second step falls at 0.25 s, half-way through the 0.5 s
    // loop.
    EXPECT_EQ(run->events[1].name, "step");
    EXPECT_FLOAT_EQ(run->events[1].time, 0.25f);
    const auto torso =
        std::find_if(run->parts.begin(), run->parts.end(), [](const auto& c) { return c.part == "torso"; });
    // A clip lists only tracks by part name, so a missing one shows as end(), which must not be
    // dereferenced.
    ASSERT_NE(torso, run->parts.end());
    // The torso rests at z = -0.5; the clip bobs it 0.05 higher at 0.125 s.
    EXPECT_NEAR(engine::Sample(torso->position, 0.125f).z, -0.55f, 1e-5f);
    // Up is negative z: -0.5 with an offset of -0.05 gives the -0.55 above, and at time 0 the rest
    // height alone is left.
    EXPECT_NEAR(engine::Sample(torso->position, 0.0f).z, -0.5f, 1e-5f);
    // The left arm rests at 0 degrees: its keys are the swing itself.
    const auto arm = std::find_if(run->parts.begin(), run->parts.end(),
                                  [](const auto& c) { return c.part == "arm_left"; });
    ASSERT_NE(arm, run->parts.end());
    // With a rest angle of 0 nothing is added to the key, so 30 degrees comes out as 30. The angle
    // has no sign, so the direction of the swing stays unchecked.
    EXPECT_NEAR(glm::degrees(glm::angle(engine::Sample(arm->rotation, 0.25f))), 30.0f, 1e-3f);

    std::optional<engine::ModelClips> door = engine::ReadClips(Resource("Clips/Door.json"));
    ASSERT_TRUE(door);
    EXPECT_TRUE(door->Find("opening") && door->Find("idle_open"));
    // Opening plays once and stops, while the open pose has to repeat for as long as the door
    // stands open.
    EXPECT_FALSE(door->Find("opening")->loop);
    EXPECT_TRUE(door->Find("idle_open")->loop);
    for (const char* name : {"Slime", "Bat"}) {
        std::optional<engine::ModelClips> enemy =
            engine::ReadClips(Resource(fmt::format("Clips/{}.json", name)));
        ASSERT_TRUE(enemy) << name;
        EXPECT_TRUE(enemy->Find("idle") && enemy->Find("attack")) << name;
    }
}

// Checks values that come by different ways: plain numbers, a range split into its two ends, a
// palette colour, and a default for a key left out.
TEST_F(AssetsTest, EffectsReadBackAsParticleSettings) {
    std::string error;
    std::optional<engine::ParticleEffect> sparks =
        engine::ReadParticleEffect(Resource("Effects/SparkBurst.json"), &error);
    ASSERT_TRUE(sparks) << error;
    EXPECT_EQ(sparks->sprite, "soft_disc");
    EXPECT_TRUE(sparks->additive);
    const engine::ParticleSettings& s = sparks->settings;
    EXPECT_EQ(s.burst, 24);
    // Room for two full bursts of 24 at once.
    EXPECT_EQ(s.maxParticles, 48);
    EXPECT_FLOAT_EQ(s.lifetimeMin, 0.25f);
    EXPECT_FLOAT_EQ(s.lifetimeMax, 0.5f);
    EXPECT_FLOAT_EQ(s.spreadDegrees, 75.0f);
    // Positive z points down, so this gravity pulls the sparks to the floor.
    EXPECT_FLOAT_EQ(s.gravity.z, 14.0f);
    EXPECT_FLOAT_EQ(s.endColor.a, 0.0f);  // the palette's "#rrggbbaa" fades it out
    EXPECT_EQ(s.seed, 7u);
    EXPECT_FLOAT_EQ(s.drag, 2.0f);
    EXPECT_TRUE(s.playOnEnable);  // left out, so the settings' own default
}

TEST_F(AssetsTest, SpritesAreCopiedAndIndexedWithHashSizeAndBorders) {
    std::string error;
    std::optional<std::vector<engine::SpriteEntry>> index =
        engine::ReadSpriteIndex(Resource("Sprites/sprites.json"), &error);
    ASSERT_TRUE(index) << error;
    // Gives a pointer into the index, or null for an unknown name. The pointers hold only while
    // the index keeps its entries unchanged.
    auto find = [&](std::string_view name) {
        auto at = std::find_if(index->begin(), index->end(), [&](const auto& e) { return e.name == name; });
        return at == index->end() ? nullptr : &*at;
    };
    const engine::SpriteEntry* button = find("button");
    // Checks all four names first, because the lines below dereference what find returns.
    ASSERT_TRUE(button && find("soft_disc") && find("panel") && find("icon_coin"));
    // The hash is taken from the bare name, without folder or extension.
    EXPECT_EQ(button->hash, StringHash("button"));
    EXPECT_EQ(button->size, glm::ivec2(160, 72));
    // The 26 and the 30 differ, so exchanging those two borders would fail here; the panel's four
    // are equal, and the disc has none.
    EXPECT_EQ(button->border, glm::ivec4(28, 26, 28, 30));
    EXPECT_EQ(find("panel")->border, glm::ivec4(28));
    EXPECT_EQ(find("soft_disc")->border, glm::ivec4(0));
    // Each entry must lead to a file that was really copied, not just to a name in the index.
    for (const engine::SpriteEntry& entry : *index)
        EXPECT_TRUE(resources->Exists("Sprites/" + entry.file)) << entry.file;
}

// Each sprite drawn at twice its size, as on a dense screen, side by side on grey ("sprites.png"
// in the build folder, to look at).
TEST_F(AssetsTest, EverySpriteDrawsAtTheSizeItsIndexGives) {
    constexpr int DENSITY = 2, GAP = 8;
    const auto index = engine::ReadSpriteIndex(Resource("Sprites/sprites.json"));
    ASSERT_TRUE(index);
    engine::SdlImageDecoder decoder;
    std::vector<engine::Image> images;
    // Width starts with the left margin, and each image then adds itself and the gap after it. The
    // 160 by 72 button is decoded at 320 by 144, so it adds 328 to the width and needs a height of
    // 160.
    int width = GAP, height = 0;
    for (const engine::SpriteEntry& entry : *index) {
        std::optional<engine::Image> image = decoder.DecodeSvg(
            Resource("Sprites/" + entry.file), entry.size.x * DENSITY, entry.size.y * DENSITY);
        ASSERT_TRUE(image) << entry.name;
        EXPECT_EQ(image->width, entry.size.x * DENSITY) << entry.name;
        width += image->width + GAP;
        height = std::max(height, image->height + 2 * GAP);
        // Moved last, since the lines above still read the image's size.
        images.push_back(std::move(*image));
    }
    engine::Image sheet(width, height);
    const engine::Color grey(0.45f, 0.45f, 0.5f, 1.0f);
    // Paints the whole sheet first, so the gaps and the space below shorter sprites are grey as
    // well.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) sheet.SetPixel(x, y, grey);
    int left = GAP;
    for (const engine::Image& image : images) {
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const engine::Color c = image.Pixel(x, y);
                // Lays the sprite over the grey by its alpha and keeps the result opaque: an alpha
                // of 0.25 leaves three quarters grey.
                sheet.SetPixel(left + x, GAP + y, glm::mix(grey, engine::Color(glm::vec3(c), 1.0f), c.a));
            }
        // Steps exactly as the width was summed, so the last image ends one gap before the right
        // edge and no pixel falls outside the sheet.
        left += image.width + GAP;
    }
    std::string error;
    EXPECT_TRUE(engine::SavePng(sheet, std::string(CINDERDEEP_SHOTS) + "/sprites.png", &error)) << error;
}

// Decodes the samples by hand from the written bytes and measures them with the synthesiser's own
// meter, so the levels are those of the finished file.
TEST_F(AssetsTest, SoundsAreLevelledMonoWavFiles) {
    for (const char* name : {"Hit", "CoinPickup", "ButtonClick", "LevelUp", "MenuMusic"}) {
        const std::string wav = Resource(fmt::format("Sounds/{}.wav", name));
        // A plain PCM header takes 44 bytes: 12 for RIFF, 24 for the format and 8 for the start of
        // the data. Anything longer holds sound.
        ASSERT_GT(wav.size(), 44u) << name;
        EXPECT_EQ(wav.substr(0, 4), "RIFF");
        EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
        std::vector<float> samples;
        // Samples are 16-bit with the low byte first; the bytes FF 7F make 32767, which becomes
        // 1.0. Each byte is made unsigned before joining, as a negative low byte would overwrite
        // the high one with set bits. The bound leaves out an odd last byte.
        for (std::size_t at = 44; at + 1 < wav.size(); at += 2)
            samples.push_back(
                static_cast<float>(static_cast<std::int16_t>(static_cast<std::uint8_t>(wav[at]) |
                                                             (static_cast<std::uint8_t>(wav[at + 1]) << 8))) /
                32767.0f);
        const Synth::Levels levels = Synth::Measure(samples);
        // The small allowance covers rounding to 16 bits. The lower bound on the next line catches
        // a sound that came out nearly silent.
        EXPECT_LE(levels.peakDb, Synth::PEAK_CEILING_DB + 0.01f) << name;
        EXPECT_GT(levels.rmsDb, -30.0f) << name;
    }
}

// Compiles a second time into the folder that SetUp has already filled, so the effect's old output
// is there and Write has to clear it away.
TEST_F(AssetsTest, AnAssetWhoseFileWasRemovedLeavesTheResources) {
    // This works only while no other content names the effect, or the compile below would report a
    // missing one.
    std::filesystem::remove(content.File("effects/SparkBurst.toml"));
    Diagnostics diagnostics;
    Documents documents = content.Compile(diagnostics);
    ASSERT_FALSE(diagnostics.HasErrors()) << diagnostics.Report();
    std::string error;
    ASSERT_TRUE(Write(documents, content.resources(), &error)) << error;
    EXPECT_FALSE(std::filesystem::exists(content.resources() / "Effects/SparkBurst.json"));
    // The clearing must stop at what is gone: a model that still has its source stays.
    EXPECT_TRUE(std::filesystem::exists(content.resources() / "Models/Hero.json"));
}

// Empty, because each case is carried by its parameter alone and starts from content of its own
// choosing.
class AssetRefusalTest : public ::testing::TestWithParam<ChangeRefusal> {};

TEST_P(AssetRefusalTest, NamesTheFileLineAndReason) {
    ExpectRefused(GetParam());
}

// Each row gives a case name, a file, a text in it and its replacement, then a text marking the
// expected line and part of the message. Rows quote the starter content exactly, so an edit there
// has to be followed here. The marked line isn't always the changed one: an event moved to 0.9 is
// reported at its clip's heading. BadHexColour keeps gold and adds a second colour with five
// digits. In BadTrackNote the dash counts as a step, which makes X5 the fourth. One more C3 brings
// a pattern to 17 beats against 16.
INSTANTIATE_TEST_SUITE_P(
    Formats, AssetRefusalTest,
    ::testing::Values(
        ChangeRefusal{"UnknownShape", "models/WeaponRustyAxe.toml", R"(shape = "cylinder", size = [0.07)",
                      R"(shape = "pyramid", size = [0.07)", "pyramid", "'pyramid' is no shape"},
        ChangeRefusal{"ColourNotInPalette", "models/Slime.toml", R"(color = "slime_light")",
                      R"(color = "lime")", "\"lime\"",
                      "the palette (models/palette.toml) has no colour 'lime'"},
        ChangeRefusal{"BadHexColour", "models/palette.toml", R"(gold = "#ffc83a")",
                      "gold = \"#ffc83a\"\nember = \"#ffc83\"", "#ffc83\"", "palette colour 'ember' must be"},
        ChangeRefusal{"MissingParent", "models/Bat.toml", "parent = \"body\"\nposition = [-0.2",
                      "parent = \"torso\"\nposition = [-0.2", "parent = \"torso\"",
                      "there is no part named 'torso' to be its parent"},
        ChangeRefusal{"MisspeltPartKey", "models/Wall.toml", "[part.block]\n",
                      "[part.block]\npositon = [0, 0, 0]\n", "positon", "unknown key 'positon'"},
        ChangeRefusal{"ClipOfAMissingModel", "clips/Coin.toml", R"(model = "Coin")", R"(model = "Coins")",
                      "model = ", "there is no model named 'Coins'"},
        ChangeRefusal{"ClipOfAMissingPart", "clips/Hero.toml", "[run.arm_left]", "[run.arm_middle]",
                      "[run.arm_middle]", "model 'Hero' has no part named 'arm_middle'"},
        ChangeRefusal{"KeysBackInTime", "clips/Slime.toml", "{ time = 0.55,", "{ time = 0.35,", "time = 0.35",
                      "keys go forward in time"},
        ChangeRefusal{"EventAfterTheEnd", "clips/Door.toml", R"({ time = 0.6, name = "opened" })",
                      R"({ time = 0.9, name = "opened" })", "[opening]", "comes after the clip's end"},
        ChangeRefusal{"EffectOfAMissingSprite", "effects/SparkBurst.toml", R"(sprite = "soft_disc")",
                      R"(sprite = "spark_disc")", "sprite = ", "there is no sprite named 'spark_disc'"},
        ChangeRefusal{"SpreadPastAHalfTurn", "effects/SparkBurst.toml", "spread = 75", "spread = 200",
                      "spread = ", "at most 180"},
        ChangeRefusal{"SvgNotClosed", "sprites/icon_heart.svg", "</svg>", "", "<ellipse",
                      "<svg> is never closed"},
        ChangeRefusal{"SvgMismatchedTag", "sprites/icon_gear.svg", "  </g>\n", "  </svg>\n", "</svg>",
                      "</svg> where </g> was expected"},
        ChangeRefusal{"BordersLeaveNoMiddle", "sprites/frame.toml", "border = 24", "border = 48",
                      "border = ", "no middle to stretch"},
        ChangeRefusal{"UnknownWave", "sounds/Hit.toml", R"(wave = "square")", R"(wave = "pulse")",
                      "\"pulse\"", "'pulse' is no wave"},
        ChangeRefusal{"NotANote", "sounds/CoinPickup.toml", R"(pitch = "E6")", R"(pitch = "H6")", "\"H6\"",
                      "'H6' is no note"},
        ChangeRefusal{"BadTrackNote", "sounds/MenuMusic.toml", R"(notes = "E5 - D5 C5)",
                      R"(notes = "E5 - D5 X5)", "X5", "'X5' at step 4 is no note"},
        ChangeRefusal{"PatternLongerThanTheLoop", "sounds/MenuMusic.toml", R"(notes = "C3 - C3 G2)",
                      R"(notes = "C3 C3 - C3 G2)", "C3 C3 - C3",
                      "the notes last 17 beats; the loop is 16 beats"},
        ChangeRefusal{"EnemyDeathSoundMissing", "enemies/crypt.toml", R"(deathSound = "BatDeath")",
                      R"(deathSound = "BatDies")", "BatDies",
                      "there is no sound named 'BatDies' (sounds/BatDies.toml)"},
        ChangeRefusal{"WeaponSoundMissing", "items/weapons.toml", R"(attackSound = "AxeThrow")",
                      R"(attackSound = "AxeThrown")", "AxeThrown", "there is no sound named 'AxeThrown'"},
        ChangeRefusal{"BulletEffectMissing", "enemies/bullets.toml", R"(visualEffect = "PuddleFly")",
                      R"(visualEffect = "PuddleFlies")", "PuddleFlies",
                      "there is no effect named 'PuddleFlies'"},
        ChangeRefusal{"RunawayEcho", "sounds/LevelUp.toml", "feedback = 0.35", "feedback = 1.2",
                      "echo = ", "at most 0.9"}),
    RefusalName);

// Whole-file mistakes name the file, at line 0.
TEST(AssetFileTest, AFileNameThatIsNoNameAndAStraySidecarAreRefused) {
    // Uses a folder of its own, without the fixture, as nothing needs to be written or read back.
    ContentFolder content;
    // The content stays valid; only the hyphen in the file's name is wrong, since the asset takes
    // its name from the file.
    std::filesystem::rename(content.File("effects/SparkBurst.toml"),
                            content.File("effects/spark-burst.toml"));
    // Settings for a sprite whose picture doesn't exist.
    content.Write("sprites/ghost.toml", "border = 4\n");
    Diagnostics diagnostics;
    content.Compile(diagnostics);
    // Exactly two: the compile goes on after the first mistake, and the renamed effect sets off no
    // further ones.
    ASSERT_EQ(diagnostics.mistakes().size(), 2u) << diagnostics.Report();
    EXPECT_THAT(diagnostics.Report(), HasSubstr("'spark-burst' cannot name an asset"));
    EXPECT_THAT(diagnostics.Report(), HasSubstr("there is no sprite ghost.svg"));
}

}  // namespace
}  // namespace content
