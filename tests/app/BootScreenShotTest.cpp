// Every overlay and popup of the boot screen drawn by the real game off screen, in the three
// screen shapes, saved beside the build for a look; each must have drawn its texts.

#include "app/Application.h"
#include "app/BootstrapController.h"
#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "engine/scene/World.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Selectable.h"
#include "library/LibraryData.h"
#include "library/StringHash.h"
#include "services/AdsManager.h"
#include "services/IapManager.h"
#include "support/TestGame.h"
#include "widgets/BootstrapUI.h"
#include "widgets/RewardPopup.h"
#include "widgets/TutorialUI.h"

#include <gtest/gtest.h>

namespace {

// One screen shape. The name becomes part of both the picture's file name and the test's name, as
// in boot-loading-9x21.png and Shape9x21.
struct Shape {
    const char* name;
    glm::ivec2 size;
};

class BootScreenShot : public ::testing::TestWithParam<Shape>, public testing_support::TestGame {
protected:
    BootScreenShot() : TestGame("cinderdeep-shots", CINDERDEEP_RESOURCES) {}
    using TestGame::Run;  // not the test's own
    // Launches the game with the shape's size. The change is applied after the launch, because it
    // edits the profile in the shared contexts, and before the test runs any further frames.
    void Start(bool cheats, const std::function<void(ProfileContext&)>& change = {}) {
        ApplicationOptions options = DrawnOptions(GetParam().size);
        options.cheats = cheats;
        Launch(options);
        if (change) change(Contexts::sharedInstance().profile());
    }
    /// Saves the screen; every listed control must be reachable with its text.
    void Shot(const char* what, const std::vector<std::string>& texts) {
        std::string error;
        std::string file = std::string(CINDERDEEP_SHOTS) + "/boot-" + what + "-" + GetParam().name + ".png";
        EXPECT_TRUE(app->SaveScreen(file, &error)) << error;
        std::vector<std::string> shown;
        for (const auto& control : engine::Controls::Reachable(app->world())) shown.push_back(control.text);
        // The whole list is compared, order included, so an unexpected control that can be reached
        // fails as well. An empty list therefore states that the overlay leaves nothing to tap.
        EXPECT_EQ(shown, texts) << what;
    }
};

TEST_P(BootScreenShot, OverlaysAndPopups) {
    Start(false);
    Run(0.2f);
    Shot("loading", {});

    Run(2.0f);
    Contexts::sharedInstance().global().ReplaceWaiting(WaitingState::SHOW);
    Run(1.0f);
    Shot("waiting", {});
    Contexts::sharedInstance().global().ReplaceWaiting(WaitingState::HIDE);
    Run(1.0f);

    const LibraryData& library = *Contexts::sharedInstance().global().library()->library;
    // Must stop the test rather than just record a failure, since the purchase below dereferences
    // the first entry.
    ASSERT_TRUE(library.skus && !library.skus->empty() && library.skus->front());
    IapManager::Instance()->Purchase(*library.skus->front());
    Run(1.0f);
    Shot("store", {"Cancel", "Buy"});
    Run(0.1f);

    AdsManager::Instance()->ShowVideo("revive", [](std::string_view, AdShowResult) {});
    Run(1.0f);
    // Skip alone is expected, so the store's Cancel and Buy must be out of reach by now.
    Shot("video", {"Skip"});

    // Launches again within the same test, this time with a run in the profile and firstStart
    // cleared, to get the question answered by No or Yes.
    Start(false, [](ProfileContext& profile) {
        profile.tutorial()->firstStart = false;
        profile.SetRunProgress(std::vector<int>{}, 50.0f, 1, 0, 1, 0, 0, std::map<int, int>{},
                               std::vector<int>{});
    });
    Run(1.0f);
    Shot("continue", {"No", "Yes"});

    Start(true);
    Run(1.0f);
    // The "(inactive)" suffix is part of the compared text, so the list depends on which groups
    // are active.
    Shot("ab-pick", {"base (inactive)", "quick_hero", "non_stop (inactive)"});
}

TEST_P(BootScreenShot, TutorialReward) {
    Start(false, [](ProfileContext& profile) { profile.tutorial()->firstStart = false; });
    Run(2.0f);
    Contexts& contexts = Contexts::sharedInstance();
    const LibraryData& library = *contexts.global().library()->library;
    std::vector<LibLoot> loot;
    for (const LibItem& item : LibEntries<LibItem>(library.items)) {
        bool haveKind = false;
        // Keeps the first item of each type: items of types A, A and B give two entries. Equipable
        // ones are offered singly, the others by twelve.
        for (const LibLoot& entry : loot)
            haveKind = haveKind || library.GetItem(entry.itemId)->type == item.type;
        if (!haveKind) loot.push_back({item.id, item.Equipable() ? 1 : 12});
    }
    BootstrapUI& ui = app->bootstrap().ui;
    // Opened directly, so the picture does not depend on playing the tutorial through to its
    // reward.
    ui.rewardPopup->Init(contexts, {}, StringHash("str_tutorial_reward_header"),
                         StringHash("str_tutorial_reward_text"), 150, loot);
    Run(1.0f);
    Shot("reward", {"Take"});
}

// Both tests run once per shape, six runs in all.
INSTANTIATE_TEST_SUITE_P(Shapes, BootScreenShot,
                         ::testing::Values(Shape{"9x16", {540, 960}}, Shape{"9x21", {540, 1260}},
                                           Shape{"3x4", {720, 960}}),
                         [](const auto& info) { return std::string("Shape") + info.param.name; });

}  // namespace
