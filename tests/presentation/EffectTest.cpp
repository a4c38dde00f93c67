/*
 * Plays each kind of battle effect in a small world and checks its look and its end over time. A
 * test makes a request entity, adds what the effect should read, spawns the template from the pool
 * and calls the script's Init with the request. World frames then advance the tweens and particles
 * until the effect returns itself to the pool. Texts read their words from the shared contexts, so
 * the fixture replaces those before and after each test. The last test checks the shipped
 * configuration against the catalogue and the templates instead.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/motion/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "library/LocalizationRecords.h"
#include "library/StringHash.h"
#include "presentation/effects/Effect.h"
#include "presentation/effects/EffectTemplates.h"
#include "services/PrefabsAsset.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

/// The compiled content of this build, so that templates draw the effects a player sees.
const std::filesystem::path RESOURCES = std::filesystem::path(CINDERDEEP_SHOTS) / "resources";

/// A world with the battle's effect templates and a room root to spawn them under.
class EffectTest : public ::testing::Test {
protected:
    EffectTest() {
        Contexts::sharedInstance(std::make_unique<Contexts>());
        auto table = std::make_shared<LibLocalization>();
        table->strs->push_back(
            LibLocalizationStr{.key = "str_miss", .hash = StringHash("str_miss"), .str = "Miss"});
        Contexts::sharedInstance().global().SetLocalization(table);
        EffectTemplates::RegisterEffects(world.templates());
    }
    // Leaves empty contexts behind, so a later test in the same process does not find this table
    // or these requests.
    ~EffectTest() override { Contexts::sharedInstance(std::make_unique<Contexts>()); }

    GameContext& game() { return Contexts::sharedInstance().game(); }

    /// A request as the rules make it: at (1, 2), one unit up, tinted red.
    GameEntity& Request(std::string_view effect) {
        GameEntity& entity = game().CreateEntity();
        entity.AddEffect(std::string(effect), -1, engine::Vec2(1, 2), 1.0f, glm::vec4(1, 0, 0, 1));
        return entity;
    }
    /// Spawns the template and hands it the request, as the effect system does.
    template <typename T>
    T& Shown(std::string_view effect, GameEntity& request) {
        // The object is spawned straight under the room, without a catalogue or a target lookup.
        // The request is not used up, so one request can start several effects.
        engine::GameObject* object = world.pool().Spawn(effect, room);
        EXPECT_NE(object, nullptr) << effect;
        T* script = object->Get<T>();
        EXPECT_NE(script, nullptr) << effect;
        script->Init(request);
        return *script;
    }
    void Run(float seconds) {
        // The slack keeps rounding in the summed time from adding a frame: 0.05 s gives 3 frames.
        // A part frame is rounded up, so 0.22 s runs 14 frames, or about 0.233 s.
        for (float t = 0; t < seconds - 1e-4f; t += FRAME) world.RunFrame(FRAME);
    }
    // An effect that has ended goes back to the pool but is not destroyed, which is why tests can
    // still read its parts after this turns false.
    bool InUse(const engine::Behaviour& effect) { return world.pool().IsInUse(effect.gameObject()); }

    engine::ManualClock clock{0};
    engine::Random random{5};
    engine::Resources resources{RESOURCES};
    engine::World world{{.clock = clock, .random = random, .resources = &resources, .dataFolder = {}}};
    engine::GameObject& room = world.LoadBootScene("Boot").CreateRoot("Game");
};

TEST_F(EffectTest, FloatingTextShowsTheRoundedNumberOrTheLocalizedWord) {
    struct Case {
        const char* what;
        std::function<void(GameEntity&)> add;
        std::string shown;
    };
    // Halves go to the even number: 2.5 shows 2 where rounding up would show 3, and 3.5 shows 4. A
    // missing word or an empty request gives an empty text, not an error.
    const Case cases[] = {
        {"damage halfway down", [](GameEntity& e) { e.AddDamage(2.5f); }, "2"},
        {"damage halfway up", [](GameEntity& e) { e.AddDamage(3.5f); }, "4"},
        {"large damage", [](GameEntity& e) { e.AddDamage(1234.4f); }, "1234"},
        {"heal", [](GameEntity& e) { e.AddHeal(7.5f); }, "8"},
        {"damage wins over a word",
         [](GameEntity& e) {
             e.AddDamage(9.f);
             e.AddText("str_miss");
         },
         "9"},
        {"word", [](GameEntity& e) { e.AddText("str_miss"); }, "Miss"},
        {"word the table lacks", [](GameEntity& e) { e.AddText("str_nothing"); }, ""},
        {"nothing to show", [](GameEntity&) {}, ""},
    };
    for (const Case& c : cases) {
        GameEntity& request = Request(EffectTemplates::TEXT);
        // The component has to be on the request before Init, which settles the text at once: no
        // frame runs before the checks.
        c.add(request);
        EffectText& text = Shown<EffectText>(EffectTemplates::TEXT, request);
        EXPECT_EQ(text.text->text, c.shown) << c.what;
        EXPECT_EQ(text.shadow->text, c.shown) << c.what;
    }
}

TEST_F(EffectTest, FloatingTextFadesInRisesGrowsAndLeavesAfterHalfASecond) {
    GameEntity& request = Request(EffectTemplates::TEXT);
    request.AddDamage(12);
    EffectText& text = Shown<EffectText>(EffectTemplates::TEXT, request);
    engine::Transform& label = text.text->transform();
    EXPECT_EQ(text.transform().localPosition(), engine::Vec3(1, 2, -1));
    EXPECT_EQ(label.localScale(), engine::Vec3(0.5f));
    EXPECT_EQ(text.text->color, engine::Color(1, 0, 0, 0));  // the request's tint, unseen yet

    Run(0.05f);
    // Three frames in, the fade is under way. The wide bounds leave room for its easing.
    EXPECT_GT(text.text->color.a, 0.2f);
    EXPECT_LT(text.text->color.a, 0.8f);
    Run(0.1f);  // 0.15 s
    EXPECT_EQ(text.text->color.a, 1.0f);
    // The fade in is over while the text is still shown, so the end of this tween does not end the
    // effect.
    EXPECT_FALSE(text.tween1.isActive());
    Run(0.22f);  // 0.37 s: still whole, nearly risen, nearly grown
    EXPECT_EQ(text.text->color.a, 1.0f);
    // Up is negative z, so the label has climbed nearly two units from its start.
    EXPECT_LT(label.localPosition().z, -1.9f);
    EXPECT_GT(label.localScale().x, 0.95f);
    // The sideways drift is random, so the test holds it to its bound and not to a value.
    EXPECT_LE(std::abs(label.localPosition().x), EffectText::MAX_DRIFT);
    Run(0.067f);  // 0.437 s: fading out
    EXPECT_LT(text.text->color.a, 0.7f);
    EXPECT_TRUE(InUse(text));
    Run(0.08f);  // past 0.5 s
    EXPECT_FALSE(InUse(text));
}

TEST_F(EffectTest, AReusedTextRunsOnlyItsNewTweens) {
    GameEntity& request = Request(EffectTemplates::TEXT);
    request.AddDamage(5);
    EffectText& text = Shown<EffectText>(EffectTemplates::TEXT, request);
    // Counted straight after Init, while the whole set of tweens is alive.
    const std::size_t oneSet = engine::Tweens::Of(world).count();
    Run(0.3f);
    text.Init(request);  // started again mid-flight
    // Any tween left over from the first start would push the count above one set.
    EXPECT_EQ(engine::Tweens::Of(world).count(), oneSet);
    // The text is 0.35 s into its second run here, so it must be whole and in use. An old tween
    // still running would have faded it or sent it back.
    Run(0.35f);  // 0.65 s after the first start: the first set would have ended it
    EXPECT_TRUE(InUse(text));
    EXPECT_EQ(text.text->color.a, 1.0f);
    // Now 0.55 s after the restart, past the text's half second.
    Run(0.2f);
    EXPECT_FALSE(InUse(text));
}

TEST_F(EffectTest, TwoTextsAtOnePointDriftApart) {
    GameEntity& request = Request(EffectTemplates::TEXT);
    request.AddDamage(1);
    EffectText& first = Shown<EffectText>(EffectTemplates::TEXT, request);
    // Both texts share one request, so the random drift is all that can part them. Without it,
    // numbers from hits at one point would cover each other.
    EffectText& second = Shown<EffectText>(EffectTemplates::TEXT, request);
    Run(0.45f);
    EXPECT_GT(
        std::abs(first.text->transform().localPosition().x - second.text->transform().localPosition().x),
        0.01f);
}

TEST_F(EffectTest, TheDefaultRingGrowsFromNothingToTwentyAndFadesOutInASecond) {
    GameEntity& request = Request(EffectTemplates::DISTORTION_HIT);
    EffectDistorsionHit& ring = Shown<EffectDistorsionHit>(EffectTemplates::DISTORTION_HIT, request);
    engine::Transform& sprite = ring.sprite->transform();
    EXPECT_EQ(sprite.localScale(), engine::Vec3(0.0f));
    EXPECT_EQ(ring.sprite->color.a, 1.0f);
    Run(0.5f);
    // Halfway through, the size is held to loose bounds, but an opacity under 0.5 rules out a
    // straight fade, which would stand at about 0.5.
    EXPECT_GT(sprite.localScale().x, 5.0f);
    EXPECT_LT(sprite.localScale().x, 20.0f);
    EXPECT_GT(ring.sprite->color.a, 0.0f);
    EXPECT_LT(ring.sprite->color.a, 0.5f);
    EXPECT_TRUE(InUse(ring));
    // The extra frame covers rounding: sixty frames of 1/60 s may add up to slightly less than a
    // second.
    Run(0.5f + FRAME);
    EXPECT_EQ(sprite.localScale(), engine::Vec3(20.0f));
    EXPECT_EQ(ring.sprite->color.a, 0.0f);
    EXPECT_FALSE(InUse(ring));
}

TEST_F(EffectTest, ALobbedShotArcsUpAndLandsOnItsTargetAsItsDelayEnds) {
    GameEntity& request = Request("PuddleFly");
    // The target is an offset from where the effect stands. With the effect at (1, 2), the shot
    // comes down at (4, 6) in the room.
    request.AddEffectBulletMove(0.8f, engine::Vec2(3, 4));
    EffectBulletMove& shot = Shown<EffectBulletMove>("PuddleFly", request);
    EXPECT_EQ(shot.bullet->localPosition(), engine::Vec3(0, 0, -shot.startHeight));
    Run(0.4f);
    const engine::Vec3 middle = shot.bullet->localPosition();
    EXPECT_NEAR(middle.x, 1.5f, 0.3f);
    // The limit is 80% of the full height, since a frame need not fall exactly on the apex.
    EXPECT_LT(middle.z, -shot.maxHeight * 0.8f);  // high above the floor halfway
    // That makes 47 frames, about 0.783 s, just short of the 0.8 s delay. The three frames after
    // it reach about 0.833 s.
    Run(0.38f);
    EXPECT_TRUE(InUse(shot));
    Run(0.04f);
    EXPECT_FALSE(InUse(shot));
    EXPECT_EQ(shot.bullet->localPosition(), engine::Vec3(3, 4, 0));
}

TEST_F(EffectTest, TheArcRunsThroughItsApexAndStaysFiniteWhenThereIsNone) {
    // Arc works from the script's own fields and the target, so no world or spawned object is
    // needed.
    EffectBulletMove shot;
    shot.maxHeight = 2;
    const engine::CubicPath arc = shot.Arc({4, 0});
    ASSERT_EQ(arc.segments.size(), 2u);
    // The first half ends at the apex, midway to the target and at full height: x is 4 / 2 = 2 and
    // z is -2.
    EXPECT_EQ(arc.segments[0].end, engine::Vec3(2, 0, -2));
    EXPECT_EQ(arc.segments[0].control1, engine::Vec3(0, 0, -1));
    // About 1.293, short of the apex, so the path comes into its top from the side.
    EXPECT_NEAR(arc.segments[0].control2.x, 2 - std::sqrt(0.5f), 1e-5f);
    EXPECT_EQ(arc.segments[1].end, engine::Vec3(4, 0, 0));
    // The last control point stands over the target at half the height, as the first stands over
    // the start.
    EXPECT_EQ(arc.segments[1].control2, engine::Vec3(4, 0, -1));
    EXPECT_EQ(arc.subdivisions, 10);

    // With no height and no distance all the points coincide. Dividing by the length between them
    // would give NaN, and that would then spread to the shot's position.
    shot.maxHeight = 0;
    for (const engine::CubicSegment& segment : shot.Arc({0, 0}).segments) {
        EXPECT_EQ(segment.end, engine::Vec3(0.0f));
        for (const engine::Vec3& point : {segment.control1, segment.control2})
            EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z));
    }
}

TEST_F(EffectTest, ALobbedShotWithoutItsFlightLeavesAtOnce) {
    // The request carries no flight, so Init itself has to give the object back: no frame runs
    // before the check.
    EffectBulletMove& shot = Shown<EffectBulletMove>("PuddleFly", Request("PuddleFly"));
    EXPECT_FALSE(InUse(shot));
}

TEST_F(EffectTest, EveryParticleEffectPlaysItsContentAndGoesBackToThePool) {
    for (const EffectTemplates::ParticleTemplate& particles : EffectTemplates::PARTICLES) {
        engine::GameObject* object = world.pool().Spawn(particles.name, room);
        ASSERT_NE(object, nullptr) << particles.name;
        // The template adds this component from the compiled content, so a null means the named
        // effect is missing there.
        const auto* system = object->Get<engine::ParticleSystem>();
        ASSERT_NE(system, nullptr) << particles.name << " has no content effect " << particles.effect;
        EXPECT_GT(system->settings.burst, 0) << particles.name;
        world.RunFrame(FRAME);
        EXPECT_GT(system->particleCount(), 0u) << particles.name;
    }
    // No test code returns these objects. They must go back by themselves once their particles are
    // gone.
    Run(1.5f);
    EXPECT_EQ(world.pool().inUseCount(), 0u);
}

TEST_F(EffectTest, AnEnemysDeathRingsThroughTheDistortionLayerAsItsWispsRise) {
    GameEntity& request = Request(EffectTemplates::ENEMY_DEATH);
    EffectDistorsionHit& death = Shown<EffectDistorsionHit>(EffectTemplates::ENEMY_DEATH, request);
    // The child at index 1 is read next, so a wrong count has to stop the test here.
    ASSERT_EQ(death.gameObject().childCount(), 2u);
    const auto* wisps = death.gameObject().child(1).Get<engine::ParticleSystem>();
    ASSERT_NE(wisps, nullptr);
    // The ring outlives every wisp, so it is never cut off when the ring ends the effect.
    EXPECT_LE(wisps->settings.lifetimeMax + wisps->settings.duration, death.time);
    // Runs for the ring's own length, so the test keeps up if the template's time changes.
    Run(death.time + FRAME);
    EXPECT_FALSE(InUse(death));
}

TEST_F(EffectTest, EverySoundAndFlightTheConfigurationNamesIsCompiledAndInTheCatalogue) {
    PrefabsAsset catalogue;
    EffectTemplates::CatalogueEffects(catalogue);
    // What the configuration names: deaths, enemy steps and weapon throws.
    std::set<std::string> named;
    std::set<std::string> flights;  // and the bullets' flight effects
    // A std::function, because the lambda has to call itself to walk objects and arrays of any
    // depth.
    std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& node) {
        if (node.is_object()) {
            for (const auto& [key, value] : node.items()) {
                // The keys are matched by name wherever they stand in the tree. One that holds
                // something other than a string, such as null, names no sound.
                if ((key == "deathSound" || key == "attackSound" || key == "sound") && value.is_string())
                    named.insert(value.get<std::string>());
                if (key == "visualEffect" && value.is_string()) flights.insert(value.get<std::string>());
                collect(value);
            }
        } else if (node.is_array()) {
            for (const auto& value : node) collect(value);
        }
    };
    collect(nlohmann::json::parse(resources.Read("library.json").value()));
    // If the keys were renamed, nothing would be collected and the loops below would pass without
    // checking a sound.
    ASSERT_FALSE(named.empty());
    for (const std::string& sound : named)
        EXPECT_NE(catalogue.GetSound(sound), nullptr) << sound << " is named by the configuration";
    // The other direction: each catalogued sound needs its compiled file and a template to spawn
    // it from.
    for (const std::string& sound : catalogue.soundsPrefab) {
        EXPECT_TRUE(resources.Exists(fmt::format("Sounds/{}.wav", sound))) << sound;
        EXPECT_TRUE(world.templates().Has(sound)) << sound;
    }
    for (const std::string& effect : catalogue.effectsPrefab)
        EXPECT_TRUE(world.templates().Has(effect)) << effect;
    for (const std::string& flight : flights)
        EXPECT_NE(catalogue.GetEffect(flight), nullptr) << flight << " is a bullet's flight";
}

}  // namespace
