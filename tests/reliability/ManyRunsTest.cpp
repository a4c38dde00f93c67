// Many runs in one process: once the first half of the runs has warmed the pools and made what is
// made once, the objects, entities, listeners, tweens, routines and memory of the main menu do not
// grow over the second half.

#include "ecs/Contexts.h"
#include "ecs/Diagnostics.h"
#include "engine/motion/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "reliability/Harness.h"

#include <gtest/gtest.h>

#include <fstream>

namespace reliability {
namespace {

constexpr std::string_view BAG = "Bag";
constexpr std::size_t RESIDENT_SLACK_KB = 512;  // the allocator's own ups and downs
#if defined(__SANITIZE_ADDRESS__)
constexpr bool UNDER_ADDRESS_SANITIZER = true;
#else
constexpr bool UNDER_ADDRESS_SANITIZER = false;
#endif

struct Sample {
    std::size_t objects = 0, entities = 0, listeners = 0, tweens = 0, routines = 0, residentKb = 0;
};

/// The objects below this one, and itself. The bag's cells are left out: there is one for each
/// item the player holds, and every run may find some.
std::size_t CountObjects(const engine::GameObject& object) {
    std::size_t count = 1;
    if (object.name() == BAG) return count;
    for (std::size_t i = 0; i < object.childCount(); ++i) count += CountObjects(object.child(i));
    return count;
}

std::size_t ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) / 1024;
}

Sample Take(Application& app) {
    Sample sample;
    engine::World& world = app.world();
    for (std::size_t s = 0; s < world.sceneCount(); ++s) {
        const engine::Scene& scene = world.scene(s);
        for (std::size_t r = 0; r < scene.rootCount(); ++r) sample.objects += CountObjects(scene.root(r));
    }
    const ecs::Census census = ecs::TakeCensus(Contexts::sharedInstance());
    sample.entities = census.entities;
    sample.listeners = census.listeners;
    sample.tweens = engine::Tweens::Of(world).count();
    sample.routines = world.routines().count();
    sample.residentKb = ResidentKb();
    return sample;
}

/// The bot plays a run to its end, then the clock moves on far enough for the energy it cost.
bool PlayOneRun(Game& game, std::string& failure) {
    bool ended = false;
    for (int attempt = 0; attempt < 4 && !ended; ++attempt) {
        if (!game.Play("bot 600", &failure)) return false;
        ended = game.Play("until scene MAIN_MENU 1");
    }
    if (!ended) {
        failure = "the run did not end";
        return false;
    }
    return game.Play("skip 7200", &failure) && game.Play("wait 3", &failure);
}

TEST(ManyRunsTest, NothingGrowsFromRunToRun) {
    Folder data("many-runs");
    Game game(data.path(), ResourceFolder(), 3);
    std::string failure;
    ASSERT_TRUE(game.Play("until scene START 5", &failure)) << failure;
    const int runs = Cases(8);
    std::vector<Sample> samples;
    for (int run = 0; run < runs; ++run) {
        ASSERT_TRUE(PlayOneRun(game, failure)) << "run " << run << ": " << failure;
        samples.push_back(Take(game.app()));
        const Sample& s = samples.back();
        std::printf(
            "run %d: objects %zu entities %zu listeners %zu tweens %zu routines %zu resident %zu kB\n", run,
            s.objects, s.entities, s.listeners, s.tweens, s.routines, s.residentKb);
    }
    ASSERT_GE(samples.size(), 4u);
    const Sample& warm = samples[samples.size() / 2];
    const Sample& last = samples.back();
    EXPECT_LE(last.objects, warm.objects);
    EXPECT_LE(last.entities, warm.entities);
    EXPECT_LE(last.listeners, warm.listeners);
    EXPECT_LE(last.tweens, warm.tweens);
    EXPECT_LE(last.routines, warm.routines);
    RecordProperty("runs", runs);
    RecordProperty("residentKbWarm", static_cast<int>(warm.residentKb));
    RecordProperty("residentKbLast", static_cast<int>(last.residentKb));
    // The address sanitizer holds freed memory back on purpose, so memory is measured without it.
    if (!UNDER_ADDRESS_SANITIZER) {
        EXPECT_LE(last.residentKb, warm.residentKb + RESIDENT_SLACK_KB);
    }
}

}  // namespace
}  // namespace reliability
