// The world page: which page shows what, paging, the play button's cost and its taps, and the
// energy popup it opens when a run costs more than the player has.

#include "MenuFixture.h"

#include "library/LibraryData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "ui/menu/MainMenuUI.h"
#include "ui/world/WorldMenuUI.h"
#include "widgets/Theme.h"

namespace {

// Casting to a reference throws std::bad_cast if the tab holds another kind of menu, so a wrong
// page cannot go unnoticed.
WorldMenuUI& World(MainMenuUI& menu) {
    return dynamic_cast<WorldMenuUI&>(*menu.Find(MainMenuTab::World)->menu);
}

}  // namespace

// The content's group lists five pages: four dungeons, then the sealed deep below them.
TEST_F(MenuTest, TheFirstPageOffersPlayAndTheLastShowsOnlyWhatComesNext) {
    Start();
    WorldMenuUI& world = World(menu());
    // An assertion that ends the test, since the paging below counts on five pages.
    ASSERT_EQ(world.PageCount(), 5);
    EXPECT_NE(Control("World/Play"), nullptr);
    EXPECT_EQ(TextAt("World/Name"), "The Crypt");
    // Counts the floors in the library, so the expected text follows the content when a dungeon
    // gains or loses one.
    int floors = 0;
    for ([[maybe_unused]] const LibDungeonFloor& floor :
         LibEntries(global().library()->library->GetDungeon(world.DungeonId(0))->floors)) {
        ++floors;
    }
    EXPECT_EQ(TextAt("World/BestRun"), "Best run: 0/" + std::to_string(floors));
    EXPECT_EQ(Control("World/Arrows/Prev"), nullptr);

    Tap("World/Arrows/Next");
    Run(0.5f);
    EXPECT_EQ(world.scroll->page(), 1);
    // The page is also written to the profile, which is what lets it be restored later.
    EXPECT_EQ(profile().dungeons()->currentDungeonIndex, 1);
    EXPECT_EQ(TextAt("World/Name"), "Ember Halls");
    EXPECT_EQ(Control("World/Play"), nullptr) << "not reached yet";
    // A dungeon not reached yet still shows its best run; only the sealed last page hides it.
    EXPECT_TRUE(world.bestRunContainer->activeSelf());
    EXPECT_NE(Control("World/Arrows/Next"), nullptr);

    // Three more taps lead from page 1 to page 4, the last index.
    for (int page = 2; page < 5; ++page) {
        Tap("World/Arrows/Next");
        Run(0.5f);
    }
    EXPECT_EQ(world.scroll->page(), 4);
    EXPECT_EQ(TextAt("World/Name"), "The Deep");
    EXPECT_EQ(Control("World/Play"), nullptr);
    EXPECT_EQ(Control("World/Arrows/Next"), nullptr);
    EXPECT_FALSE(world.bestRunContainer->activeSelf());
    EXPECT_NE(Control("World/Arrows/Prev"), nullptr);
}

TEST_F(MenuTest, TheShownPageIsKeptAndRestoredWithoutAGlide) {
    Start();
    Tap("World/Arrows/Next");
    Run(0.5f);
    Tap("Tabs/Shop");  // the shop saves nothing, but leaving and coming back restores the page
    Run(0.3f);
    Tap("Tabs/World");
    // Three frames are too short for the half second given to paging elsewhere, so a page that
    // glided into place would be caught here.
    Run(FRAME * 3);
    EXPECT_EQ(World(menu()).scroll->page(), 1);
    EXPECT_EQ(TextAt("World/Name"), "Ember Halls");
}

TEST_F(MenuTest, PlayStartsOneRunHoweverManyFingersTapIt) {
    Start();
    const int before = energy();
    const int cost = global().library()->library->globals->energyPlayCost;
    // With the tap that follows, three touches reach the button, yet the cost may be taken once.
    TapTwice("World/Play");
    Tap("World/Play");
    EXPECT_EQ(energy(), before - cost);
    EXPECT_EQ(global().levelState()->value, LevelState::START);
    Run(3.0f);
    EXPECT_EQ(scene(), SceneState::DUNGEON);
    // Checked again after the scene change, in case the run were charged a second time on its way
    // in.
    EXPECT_EQ(energy(), before - cost);
}

TEST_F(MenuTest, WithoutEnoughEnergyPlayOpensTheVideoPopupAndAVideoTurnsTheCostWhite) {
    Start([](ProfileContext& profile) { profile.ReplaceEnergy(1, 0); });  // a run costs 2
    WorldMenuUI& world = World(menu());
    EXPECT_EQ(world.energyPlayText->color, Theme::SHORT);
    Tap("World/Play");
    Run(0.6f);
    // Too little energy must leave the run unstarted, not merely open the popup.
    EXPECT_EQ(global().levelState()->value, LevelState::NONE);
    ASSERT_NE(Control("AddEnergyPopup/Window/Receive"), nullptr);
    Tap("AddEnergyPopup/Window/Receive");
    Run(6.5f);  // the stand-in video plays to its end
    // The video adds 5 to the 1 left, which covers the cost of 2 and turns the text white.
    EXPECT_EQ(energy(), 6);
    EXPECT_EQ(world.energyPlayText->color, Theme::WHITE);
}

TEST_F(MenuTest, UnlockedDungeonsShowPlayOnEveryPageButTheLast) {
    Start([](ProfileContext& profile) { profile.dungeons()->progress = 100; });
    // Checks pages 0 to 3 and taps Next after each, so the loop ends on page 4.
    for (int page = 0; page < 4; ++page) {
        EXPECT_NE(Control("World/Play"), nullptr) << "page " << page;
        Tap("World/Arrows/Next");
        Run(0.5f);
    }
    EXPECT_EQ(Control("World/Play"), nullptr) << "the sealed last page";
}
