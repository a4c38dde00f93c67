/*
 * Lets a test run TutorialSystem against real contexts, a real world and a real save file, with
 * analytics caught in a list. A test adds tutorials to the fixture's library, calls Restart so
 * that a new system starts on them, and then advances with Frame or Seconds, or calls the system
 * directly. The contexts are the shared instance, which the fixture replaces for each test. The
 * library is one object that both the fixture and the Global context hold, so later additions show
 * up without publishing it again.
 */
#pragma once
// The tutorial script over a world without a window: the boot screen's highlight and reward
// popup, one loaded menu screen, a save file in a fresh folder and a recording analytics; and
// the builders of the tutorials, steps and conditions the tests give it.

#include "app/TutorialSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ecs/Contexts.h"
#include "ecs/battle/ActorComponents.h"
#include "ecs/battle/CombatComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"
#include "library/LibraryData.h"
#include "library/StringHash.h"
#include "profile/items/ProfileExtensions.h"
#include "profile/save/SaveExtensions.h"
#include "services/AnalyticsManager.h"
#include "support/ScratchFolder.h"
#include "widgets/RewardPopup.h"
#include "widgets/SceneController.h"
#include "widgets/TutorialUI.h"

namespace tutorial_testing {

constexpr float FRAME = 1.0f / 60.0f;
constexpr float POPUP_FADES = 1.0f;  // real seconds by which any popup has opened or closed
constexpr int SCROLL = 501;
constexpr int AXE = 101;
// A path below the screen's root: LoadMenu builds "Tabs" and puts "Equipment" inside it. Renaming
// either element there breaks the highlight steps that use this path.
constexpr const char* EQUIPMENT_TAB = "Tabs/Equipment";

class StubController final : public SceneController {};

/// Product events by name, and attribution tokens as "token:xxxxxx", in order.
class Recorder final : public IProductAnalytics, public IEventAttribution {
public:
    std::vector<std::string> calls;

    void Initialize(const Options&) override {}
    // The step's name is joined to the event's, so a step called "gold" is kept as "Tutorial step
    // gold". The Step property has to hold a string, since std::get throws on any other type.
    void LogEvent(std::string_view name, const PropertyMap* properties) override {
        std::string line(name);
        if (properties != nullptr) {
            if (const PropertyValue* step = FindProperty(*properties, "Step"))
                line += " " + std::get<std::string>(step->value());
        }
        calls.push_back(line);
    }
    void SetUserProperty(std::string_view, std::string_view) override {}
    void SetUserProperties(const PropertyMap&) override {}
    void LogRevenue(std::string_view, int, double) override {}
    void TrackEvent(std::string_view token) override { calls.push_back("token:" + std::string(token)); }
    void TrackRevenue(std::string_view, double, std::string_view, std::string_view) override {}
};

// Sets the list of parts even when there are none, so a plain condition carries an empty list and
// not an absent one. Parts are moved in, so nested conditions own their children.
inline LibCondition Cond(ConditionType type, std::vector<float> parameters = {},
                         std::vector<LibCondition> parts = {}) {
    LibCondition condition;
    condition.type = type;
    condition.parameters = std::move(parameters);
    condition.conditions.emplace();
    for (LibCondition& part : parts) condition.conditions->emplace_back(std::move(part));
    return condition;
}
inline LibCondition Always() {
    return Cond(ConditionType::ALWAYS);
}
inline LibCondition Never() {
    return Cond(ConditionType::NEVER);
}
// Packs the operands as the script data does: the value first, then the comparison's number, both
// as floats.
inline LibCondition Compared(ConditionType type, int value, CmpType compare) {
    return Cond(type, {float(value), float(static_cast<int>(compare))});
}

// By default a step may begin at once and is not skipped, so a test spells out just the condition
// it is about.
inline LibTutorialStep Step(std::string name, TutorialStepType type, LibCondition condition = Always(),
                            LibCondition skip = Never()) {
    LibTutorialStep step;
    step.name = std::move(name);
    step.type = type;
    step.condition = std::move(condition);
    step.skipCondition = std::move(skip);
    return step;
}
// Takes the step by value and returns it, so calls can be nested; parameters that were already set
// are replaced.
inline LibTutorialStep WithNumber(LibTutorialStep step, float value) {
    step.parameters = std::vector<float>{value};
    return step;
}

// The system borrows from the library, the screens and the save file, so it is declared last and
// destroyed first.
class TutorialSystemTest : public ::testing::Test {
protected:
    TutorialSystemTest() : saveFile(folder.path()) {
        // Must come before any use of global() or profile(), which both go through the shared
        // instance. Replacing it also drops whatever an earlier test left behind.
        Contexts::sharedInstance(std::make_unique<Contexts>());
        world.LoadBootScene("Boot");
        engine::Ui::Of(world).Screen({540, 960}, {0, 0, 540, 960});
        engine::GameObject& services = world.bootScene().CreateRoot("Services");
        analytics = &services.AddBehaviour<AnalyticsManager>();
        // One recorder serves both interfaces, so events and attribution tokens land in a single
        // list and their relative order can be checked.
        analytics->services.product = &recorder;
        analytics->services.attribution = &recorder;
        engine::GameObject& boot = engine::CreateCanvas(world.bootScene(), "Boot", 100).gameObject();
        screens.highlight = &TutorialUI::Build(boot);
        screens.reward = &RewardPopup::Build(boot, nullptr, nullptr);

        library->globals.emplace().startGold = 50;
        library->player.emplace();
        // -1 is the id of neither item added below.
        library->player->defWeapon = library->player->defArmor = library->player->defRing =
            library->player->defBoots = -1;
        library->items->emplace_back(std::in_place, Item(SCROLL, ItemType::SCROLL));
        library->items->emplace_back(std::in_place, Item(AXE, ItemType::WEAPON));
        // Up to eight tutorials fit without the vector reallocating. One more may move the records
        // and invalidate both the system's pointers and the references AddTutorial has returned.
        library->tutorials->reserve(8);  // the system borrows the records
        // The context gets a const view of the object that the fixture goes on editing.
        global().ReplaceLibrary(std::shared_ptr<const LibraryData>(library));
        global().ReplaceSceneState(SceneState::NONE);
        global().ReplaceMainMenuTab(MainMenuTab::None);
        global().ReplaceBadgeRefresh(BadgeRefreshType::NONE);
        Restart();
    }
    ~TutorialSystemTest() override { system.reset(); }

    static LibItem Item(int id, ItemType type) {
        LibItem item;
        item.id = id;
        item.type = type;
        return item;
    }
    static Contexts& contexts() { return Contexts::sharedInstance(); }
    static GlobalContext& global() { return contexts().global(); }
    static ProfileContext& profile() { return contexts().profile(); }

    /// The program starts again: the profile as the file holds it, and a new system.
    void Restart() {
        // Profile changes that were not saved are lost here. The Global, game and progress
        // contexts are left alone, so flags and scene state outlive a restart and a test has to
        // reset them itself. The profile must be loaded before Initialize, so that the new system
        // starts from the saved progress.
        profile().DestroyAllEntities();
        profile().ReplaceSaveEnabled(0);
        SaveExtensions::Load(profile(), *library, saveFile, clock);
        system = std::make_unique<TutorialSystem>(contexts(), saveFile, screens);
        system->Initialize();
    }

    const LibTutorial& AddTutorial(int id, std::vector<LibTutorialStep> steps,
                                   LibCondition condition = Always(), LibCondition skip = Never()) {
        LibTutorial tutorial;
        tutorial.id = id;
        tutorial.name = "tutorial " + std::to_string(id);
        for (LibTutorialStep& step : steps) tutorial.steps->emplace_back(std::move(step));
        tutorial.condition = std::move(condition);
        tutorial.skipCondition = std::move(skip);
        // The reference points into the library's vector, so it ends when the list is cleared or
        // grows beyond its reserve.
        return *library->tutorials->emplace_back(std::move(tutorial));
    }

    // Cleanup comes after Execute because it drops the frame's flags; the other way round, the
    // system would not see them.
    void Frame() {
        system->Execute();
        system->Cleanup();
        world.RunFrame(FRAME);
    }
    void Seconds(float seconds) {
        // The count is cut to whole frames: 0.04 s is 2.4 frames and runs 2, and a time shorter
        // than one frame runs none.
        for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i) Frame();
    }

    /// A loaded main menu whose screen holds the equipment tab, recorded in the Global scene group.
    engine::Button& LoadMenu() {
        engine::Button* tab = nullptr;
        // The builder runs when the scene loads and writes through a reference to the local tab,
        // so the load has to happen before this method returns.
        world.RegisterScene("MainMenu", [&](engine::Scene& scene) {
            engine::GameObject& screen = engine::CreateCanvas(scene, "MainMenu").gameObject();
            scene.controller(&screen.AddBehaviour<StubController>());
            engine::UiRect& tabs = engine::CreateElement(screen, "Tabs");
            engine::UiRect& rect = engine::CreateElement(tabs.gameObject(), "Equipment");
            rect.Place({0.0f, 0.0f}, {200.0f, 860.0f}, {180.0f, 100.0f});
            tab = &rect.gameObject().AddBehaviour<engine::Button>();
        });
        world.LoadSceneAsync("MainMenu");
        for (int i = 0; i < 3 && tab == nullptr; ++i) world.RunFrame(FRAME);
        // The cast relies on the builder above having made a StubController the scene's
        // controller.
        auto* controller = static_cast<StubController*>(world.FindScene("MainMenu")->controller());
        // No SceneSystem runs in this fixture, so the scene record and the scene state are set by
        // hand.
        global().CreateEntity().AddScene("MainMenu", SceneState::MAIN_MENU, controller,
                                         SceneLoadState::LOADED);
        global().ReplaceSceneState(SceneState::MAIN_MENU);
        return *tab;
    }

    std::vector<int> completed() { return profile().tutorial()->completedTutorials; }
    int saveEnabled() { return profile().saveEnabled()->value; }
    // Compares whole entries: "Tutorial step" alone does not count "Tutorial step gold".
    int Count(const std::string& call) { return int(std::ranges::count(recorder.calls, call)); }

    // folder precedes saveFile, which is built from its path, and clock and random precede the
    // world that receives them.
    testing_support::ScratchFolder folder{"cinderdeep-tutorial"};
    SaveFile saveFile;
    engine::ManualClock clock{0};
    engine::Random random{1};
    engine::World world{{clock, random, nullptr, {}}};
    Recorder recorder;
    AnalyticsManager* analytics = nullptr;
    TutorialScreens screens;
    std::shared_ptr<LibraryData> library = std::make_shared<LibraryData>();
    std::unique_ptr<TutorialSystem> system;
};

}  // namespace tutorial_testing
