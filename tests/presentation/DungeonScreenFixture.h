#pragma once
// The dungeon screen on a world without a window: the shared contexts with a small library, an
// A/B group, a string table and a run in progress; the boot scene's analytics and ads managers
// over fakes that write what they hear into a journal; and the screen built into a scene.

#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/GlobalEventSystems.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "ecs/state/ProgressEventSystems.h"
#include "engine/core/Clock.h"
#include "engine/core/Pause.h"
#include "engine/core/Random.h"
#include "engine/core/Touch.h"
#include "engine/scene/World.h"
#include "library/LibraryData.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/FakeServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class DungeonUI;

namespace dungeon_testing {

constexpr float FRAME = 1.0f / 60.0f;
constexpr float FADE = 0.6f;  // a little more than a popup's fade

class DungeonScreenTest : public ::testing::Test {
protected:
    DungeonScreenTest();
    ~DungeonScreenTest() override;

    /// The screen in the boot scene, following the current level state from now on.
    DungeonUI& Screen();
    void Run(float seconds);
    void Frame() { Run(FRAME); }
    /// Touch and release the middle of the active control at the path.
    void Tap(std::string_view path);
    /// Touch and release a point of the screen, in pixels.
    void TapAt(engine::Vec2 pixels);
    bool Reaches(std::string_view path);

    void SetState(LevelState state) { contexts.global().ReplaceLevelState(state); }
    LevelState state() { return contexts.global().levelState()->value; }
    /// A coefficient of the player's A/B group, by its default.
    void Coef(ABCoefType type, float value);
    LibUpgrade& AddUpgrade(int id, UpgradeSourceType source, int unlockDungeon = 0);
    LibItem& AddItem(int id, ItemType type);
    /// The product analytics' events of that name, as the journal wrote them.
    std::vector<std::string> Events(std::string_view name) const;

    std::filesystem::path folder;
    engine::ManualClock clock{0};
    engine::Random random{3};
    engine::TouchQueue touches;
    engine::ApplicationPause pause;  // the application's, which the dungeon scene listens to
    std::shared_ptr<LibraryData> library = std::make_shared<LibraryData>();
    LibAbGroup group;
    Contexts& contexts;
    services_testing::Journal journal;
    services_testing::FakeAnalytics analyticsServices{journal};
    services_testing::FakeAds adsService{journal};
    std::unique_ptr<engine::World> world;
    // The change events that the boot scene's systems deliver at the end of each frame.
    GlobalEventSystems globalEvents{contexts};
    ProgressEventSystems progressEvents{contexts};
    AnalyticsManager* analytics = nullptr;
    AdsManager* ads = nullptr;
    DungeonUI* ui = nullptr;
};

}  // namespace dungeon_testing
