#pragma once
// A world with no window over a data folder of its own, which survives a restart of the world,
// and the state the managers read: a library with three store products, a string table and the
// tutorial's first-launch flag.

#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "library/LibraryData.h"
#include "library/LocalizationRecords.h"
#include "library/StringHash.h"
#include "services/AnalyticsManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace services_testing {

constexpr float FRAME = 1.0f / 60.0f;
const engine::Ticks START = *engine::ParseIsoTicks("2026-01-05T10:00:00");

/// A folder of its own under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> count{0};
        path = std::filesystem::temp_directory_path() /
               ("cinderdeep-services-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

/// Catches the engine's log lines while it lives.
class LogCatcher {
public:
    LogCatcher() {
        _previous = engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCatcher() { engine::Log::SetSink(std::move(_previous)); }
    bool Has(std::string_view line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    std::vector<std::string> lines;

private:
    engine::Log::Sink _previous;
};

inline LibSku Sku(int id, std::string gameId, float price, ProductType type = ProductType::Consumable) {
    return {.id = id,
            .type = type,
            .gameId = gameId,
            .iosId = "ios." + gameId,
            .androidId = "android." + gameId,
            .price = price};
}

class ServicesTest : public ::testing::Test {
public:
    ServicesTest() {
        LibraryData library;
        library.skus->push_back(Sku(1, "gold.small", 0.99f));
        library.skus->push_back(Sku(2, "gold.large", 4.99f));
        library.skus->push_back(Sku(3, "pack.starter", 2.99f, ProductType::NonConsumable));
        contexts.global().SetLibrary(std::make_shared<const LibraryData>(std::move(library)));
        auto strings = std::make_shared<LibLocalization>();
        strings->strs->push_back(LibLocalizationStr{.key = "str_notif_next_day_title",
                                                    .hash = StringHash("str_notif_next_day_title"),
                                                    .str = "The deep is waiting"});
        strings->strs->push_back(LibLocalizationStr{.key = "str_notif_next_day_text",
                                                    .hash = StringHash("str_notif_next_day_text"),
                                                    .str = "Your hero has rested. One more run?"});
        contexts.global().SetLocalization(std::shared_ptr<const LibLocalization>(strings));
        Start();
    }

    /// A new world over the same data folder, as a restart of the program.
    void Start() {
        world.reset();
        world = std::make_unique<engine::World>(engine::WorldContext{
            .clock = clock, .random = random, .resources = nullptr, .dataFolder = folder.path});
        world->LoadBootScene("Boot");
    }
    void Frames(int count, float seconds = FRAME) {
        for (int i = 0; i < count; ++i) world->RunFrame(seconds);
    }
    engine::Scene& boot() { return world->bootScene(); }
    /// A behaviour on an object of its own, with its settings wired before it is created.
    template <class T, class Wire>
    T& Make(std::string name, Wire wire) {
        engine::GameObject& object = boot().CreateRoot(std::move(name));
        object.SetActive(false);
        T& made = object.AddBehaviour<T>();
        wire(made);
        object.SetActive(true);
        return made;
    }
    /// The analytics manager, forwarding to these services.
    AnalyticsManager& Analytics(AnalyticsServices services) {
        return Make<AnalyticsManager>("AnalyticsManager",
                                      [&](AnalyticsManager& made) { made.services = services; });
    }
    std::string ReadData(const char* file) const {
        return engine::Files::ReadAll(folder.path / file).value_or("");
    }
    /// Every IapPurchase entity destroyed, as a program that ends leaves none behind.
    void ForgetPurchases() {
        auto& group = contexts.global().GetGroup(GlobalMatcher::IapPurchase());
        const std::vector<engine::Entity*> snapshot(group.entities().begin(), group.entities().end());
        for (engine::Entity* purchase : snapshot) purchase->Destroy();
    }
    const LibSku& sku(int id) { return *contexts.global().library()->library->GetSku(id); }
    int Purchases() { return contexts.global().GetGroup(GlobalMatcher::IapPurchase()).count(); }

    TempFolder folder;
    engine::ManualClock clock{START};
    engine::Random random{7};
    Contexts contexts;
    std::unique_ptr<engine::World> world;
};

/// Starts routines that belong to no manager, as the start-up object does.
class Host : public engine::Behaviour {};

}  // namespace services_testing
