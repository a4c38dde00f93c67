// The start of the real game without a window: the first screen it asks for, the events it sends
// and their order, the continue dialog, and the starts it refuses.

#include "app/Application.h"
#include "app/BootstrapController.h"
#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "library/LibraryData.h"
#include "library/LibraryManager.h"
#include "library/SystemLanguage.h"
#include "support/Headless.h"
#include "support/TestGame.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

// Starts the real Application on a data folder that outlives each launch within a test, so a
// second Start sees what the first one saved. The tests then judge a start by the contexts and by
// the analytics journal on disk.
class StartupTest : public ::testing::Test, public testing_support::TestGame {
protected:
    StartupTest() : TestGame("cinderdeep-startup", CINDERDEEP_RESOURCES) {}
    using TestGame::Run;  // not the test's own

    /// A new program on the same data folder; `change` runs after the creation step, before the
    /// start-up routine's later steps.
    void Start(const std::function<void(ProfileContext&)>& change = {}) {
        // Launch has already filled the contexts when change runs, so change may edit the loaded
        // profile and read the library; the frames that a later Run plays then see the edited
        // values.
        Launch(Options());
        if (change) change(contexts().profile());
    }
    // Reads the component unchecked, so it can be called only once a program has started.
    SceneState scene() { return contexts().global().sceneState()->value; }

    /// The product analytics' events so far: name and properties.
    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> events;
        // The journal is read afresh on each call, one JSON object per line. It carries on across
        // launches in the same folder, so the events of a second start follow those of the first.
        // A missing file gives an empty list.
        std::ifstream journal(data / "analytics.jsonl");
        for (std::string line; std::getline(journal, line);) {
            nlohmann::json entry = nlohmann::json::parse(line);
            if (entry["service"] == "product" && entry["call"] == "event") events.push_back(entry);
        }
        return events;
    }
    /// The start-up's own events; the install attribution's report comes when its service answers.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : Events()) {
            if (event["name"] != "Conversion data") names.push_back(event["name"]);
        }
        return names;
    }
};

using Names = std::vector<std::string>;

TEST_F(StartupTest, FirstStartAsksForTheStartScreenBehindTheLoadingOverlay) {
    Start();
    Run(3.0f);
    EXPECT_EQ(EventNames(), (Names{"Init AB", "First start", "Game start"}));
    // Num counts the game's starts on this data folder: 1 here, and 2 after the second launch in
    // the next test.
    EXPECT_EQ(Events().back()["properties"]["Num"], 1);
    EXPECT_EQ(scene(), SceneState::START);
    // The overlay has come and gone by now, which is why the state is back at NONE and not at END.
    EXPECT_EQ(contexts().global().loading()->value, LoadingState::NONE);
    EXPECT_TRUE(app->bootstrap().init);
}

TEST_F(StartupTest, LaterStartOpensTheMainMenuAndKeepsTheActiveGroup) {
    Start();
    Run(1.0f);
    // Clearing firstStart is what turns the "First start" event into "Start" and the start screen
    // into the main menu.
    Start([](ProfileContext& profile) { profile.tutorial()->firstStart = false; });
    Run(3.0f);
    // The second start drew no group: the saved one is still active.
    EXPECT_EQ(EventNames(), (Names{"Init AB", "First start", "Game start", "Start", "Game start"}));
    EXPECT_EQ(Events().back()["properties"]["Num"], 2);
    EXPECT_EQ(scene(), SceneState::MAIN_MENU);
}

TEST_F(StartupTest, NoToTheContinueDialogDropsTheRunOnceHoweverOftenItIsTapped) {
    Start([](ProfileContext& profile) {
        profile.tutorial()->firstStart = false;
        // A saved run in the profile makes the start-up open the dialog, and no scene is asked for
        // until the player answers, so the scene state stays NONE after the first Run.
        profile.SetRunProgress(std::vector<int>{}, 50.0f, 1, 0, 1, 0, 0, std::map<int, int>{},
                               std::vector<int>{});
    });
    Run(1.0f);
    // "Game start" goes out as the dialog opens, before the answer.
    EXPECT_EQ(EventNames(), (Names{"Init AB", "Start", "Game start"}));
    EXPECT_EQ(scene(), SceneState::NONE);
    Tap("DialogPopup/Window/Cancel");
    Tap("DialogPopup/Window/Cancel");  // during the closing fade: ignored
    Run(2.0f);
    // The answer removes the whole run component, and with it the reason to ask again.
    EXPECT_FALSE(contexts().profile().hasRunProgress());
    EXPECT_EQ(scene(), SceneState::MAIN_MENU);
}

TEST_F(StartupTest, AnInactiveSavedGroupGivesWayToADrawnActiveOneOtherThanTheFallback) {
    const LibAbGroup* inactive = nullptr;
    bool drawable = false;
    Start([&](ProfileContext& profile) {
        // The library exists only after Launch, so the search has to happen inside this callback.
        // The pointer kept in inactive borrows a record of that library.
        const LibraryData& library = *contexts().global().library()->library;
        for (const LibAbGroup& group : LibEntries(library.ab->groups)) {
            if (!group.active && inactive == nullptr) inactive = &group;
            // A draw can meet the checks below only if some active group has an id other than 1.
            // With groups 1 active, 2 inactive and 3 active, inactive ends as group 2 and drawable
            // as true.
            drawable = drawable || (group.active && group.id != 1);
        }
        if (inactive != nullptr) profile.ab()->group = inactive;
    });
    // The groups come from the game's own resources, so the test steps aside when that data cannot
    // set up the case.
    if (inactive == nullptr || !drawable) GTEST_SKIP() << "the library has no inactive group to leave";
    Run(3.0f);
    const AbComponent& ab = *contexts().profile().ab();
    ASSERT_NE(ab.group, nullptr);
    EXPECT_TRUE(ab.group->active);
    EXPECT_NE(ab.group->id, 1);
    EXPECT_EQ(ab.version, BootstrapController::AB_VERSION);
    std::vector<nlohmann::json> drawn;
    for (const auto& event : Events()) {
        if (event["name"] == "Init AB") drawn.push_back(event["properties"]);
    }
    // One event means one draw; its properties must describe the same group that the profile now
    // holds.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0]["AB version"], BootstrapController::AB_VERSION);
    EXPECT_EQ(drawn[0]["AB group ID"], ab.group->id);
    // The name is optional, and a group without one is expected to be reported with an empty
    // string. The same goes for controls that have no enum name.
    EXPECT_EQ(drawn[0]["AB group"], ab.group->name.value_or(""));
    EXPECT_EQ(drawn[0]["Controls"], EnumName(ab.group->controls).value_or(""));
}

TEST_F(StartupTest, TheStoredLanguageHoldsOnlyWhenTheListOffersIt) {
    const engine::Resources resources(CINDERDEEP_RESOURCES);
    struct Case {
        int stored;
        SystemLanguage expected;
    };
    // Both cases share the data folder and overwrite the preferences before starting. 30 is on
    // offer and is kept as Russian, while 18 is not and falls back to English.
    for (const Case& c : {Case{30, SystemLanguage::Russian}, Case{18, SystemLanguage::English}}) {
        ASSERT_TRUE(engine::Files::WriteAll(data / "preferences.txt", fmt::format("lang={}\n", c.stored)));
        Start();
        GlobalContext& global = contexts().global();
        EXPECT_EQ(global.language()->value, c.expected) << c.stored;
        // Loading the expected table separately shows that the texts in use, and not just the
        // language number, belong to that language.
        const LibLocalization table =
            LibraryManager::LoadLocalization(resources, static_cast<int>(c.expected));
        EXPECT_EQ(global.localization()->value->GetString("str_yes"), table.GetString("str_yes")) << c.stored;
        // Read, never written: the stored choice is still the one on disk.
        EXPECT_EQ(engine::Files::ReadAll(data / "preferences.txt").value_or(""),
                  fmt::format("lang={}\n", c.stored));
    }
}

TEST_F(StartupTest, RefusedStartsSayWhyAndLeaveTheSaveFileAlone) {
    const std::string save = "not a save";
    ASSERT_TRUE(engine::Files::WriteAll(data / "temp.zuv", save));
    std::filesystem::path resources = data / "resources";
    std::filesystem::create_directories(resources);
    struct Case {
        const char* library;
        const char* message;
    };
    // The first text is JSON that breaks off, so parsing fails. The second parses but is an empty
    // object, so it fails the later check of the contents.
    for (const Case& c : {Case{"{\"globals\": [", "malformed"}, Case{"{}", "inconsistent"}}) {
        ASSERT_TRUE(engine::Files::WriteAll(resources / "library.json", c.library));
        ApplicationOptions options = Options();
        options.resources = resources;
        // Application is constructed directly and not through Launch, so the test installs fresh
        // shared contexts itself; nothing from the previous case carries over.
        Contexts::sharedInstance(std::make_unique<Contexts>());
        try {
            Application refused(options);
            // Reached only when the constructor did not throw. The failure is recorded without
            // leaving the loop, so the second case still runs.
            ADD_FAILURE() << "started with " << c.library;
        } catch (const StartupError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        EXPECT_EQ(engine::Files::ReadAll(data / "temp.zuv").value_or(""), save);
    }
}

}  // namespace
