#pragma once
// The menus' screens on a world without a window: the profile tests' small library with a string
// table, a profile loaded from a save file in a fresh folder, a canvas with one page, and taps that
// go through the buttons as a finger's click does. "Restarting" loads the file into new contexts.

#include "profile/ProfileFixture.h"

#include "ecs/Contexts.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "services/SpritesAsset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

class BagItem;
class GlobalEventSystems;

namespace menu_testing {

using namespace profile_testing;

constexpr float FRAME = 1.0f / 60.0f;

class ItemScreenTest : public ::testing::Test {
public:
    ItemScreenTest();
    ~ItemScreenTest() override;

    /// A new process over the same data folder: new contexts, the profile read from the file.
    void Restart();
    void Run(float seconds);
    /// Runs the Global change events, as the frame's event systems do near its end.
    void DeliverEvents();
    /// Clicks the active button at the path below the root (any depth, as the tutorial finds
    /// controls); fails the test when there is none.
    void Tap(engine::GameObject& root, std::string_view path) { TapAt(&root, path); }
    /// The same from any active object of any scene, as the playtest driver finds controls.
    void Tap(std::string_view path) { TapAt(nullptr, path); }
    bool Shown(engine::GameObject& root, std::string_view path);

    Contexts& contexts() { return Contexts::sharedInstance(); }
    ProfileContext& profile() { return contexts().profile(); }
    GlobalContext& global() { return contexts().global(); }
    std::vector<std::shared_ptr<ItemProfile>>& bag() { return profile().bag()->value; }
    /// A new item in the bag.
    std::shared_ptr<ItemProfile> Add(int libId, int level = 1, ColorType color = ColorType::WHITE,
                                     int count = 1);
    /// The first bag entry of the library item.
    std::shared_ptr<ItemProfile> Find(int libId);
    const LibItem& Lib(int libId) const { return *library->GetItem(libId); }
    int Gold() { return profile().gold()->value; }
    void SetGold(int gold) { profile().ReplaceGold(gold); }

    std::filesystem::path folder;
    std::shared_ptr<LibraryData> library = MakeLibrary();
    engine::ManualClock clock{At(2026, 1, 5, 10, 0)};
    engine::Random random{1};
    std::unique_ptr<engine::World> world;
    engine::GameObject* canvas = nullptr;

private:
    void Boot();
    void TapAt(engine::GameObject* root, std::string_view path);

    std::unique_ptr<GlobalEventSystems> _events;
};

}  // namespace menu_testing
