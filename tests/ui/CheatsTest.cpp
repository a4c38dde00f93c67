// The testers' tab: every button through a tap, each followed by a save that a restart reads.

#include "MenuFixture.h"

#include "ecs/state/GlobalComponents.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "library/LibraryData.h"
#include "library/SystemLanguage.h"
#include "ui/cheats/CheatsMenuUI.h"
#include "ui/menu/MainMenuUI.h"

#include <filesystem>

// Drives the cheats page through real taps on its numbered buttons, then checks the running
// profile and, after a restart, what the save brought back. Opening starts the menu and gives the
// tab time to appear, so it comes before any cheat. The page itself is looked up only to count its
// buttons.
class CheatsTest : public MenuTest {
protected:
    void Open() {
        Start({}, true);
        Tap("Tabs/Cheats");
        Run(0.3f);
    }
    void Cheat(int number) { Tap("Cheats/Buttons/Cheat" + std::to_string(number)); }
    // The cast to a reference throws if the tab holds some other page, so a wrong page fails the
    // test at once.
    CheatsMenuUI& Page() { return dynamic_cast<CheatsMenuUI&>(*menu().Find(MainMenuTab::Cheats)->menu); }
};

TEST_F(CheatsTest, TheButtonsAreMadeOnceEachTimeTheTabOpens) {
    Open();
    const std::size_t count = Page().buttons().size();
    EXPECT_GE(count, 9u);  // eight actions and a language at least
    EXPECT_EQ(TextAt("Cheats/Buttons/Cheat1"), "Reset progress");
    EXPECT_EQ(TextAt("Cheats/Buttons/Cheat9"), "Language: English");
    Tap("Tabs/World");
    Run(0.3f);
    Tap("Tabs/Cheats");
    Run(0.3f);
    // An equal count after leaving and coming back shows that the second opening did not add a
    // second set.
    EXPECT_EQ(Page().buttons().size(), count);
}

TEST_F(CheatsTest, CurrenciesItemsDungeonsAndTheShopAreSavedAfterEveryTap) {
    Open();
    const LibraryData& ld = *global().library()->library;
    // Lowers the energy first, so that the refill is a visible change.
    profile().ReplaceEnergy(2, 0);
    Cheat(2);
    EXPECT_EQ(energy(), ld.globals->maxEnergy);
    const int gold0 = gold();
    Cheat(3);
    EXPECT_EQ(gold(), gold0 + 1000);
    const std::size_t bag0 = profile().bag()->value.size();
    // The bag is measured again between the two item cheats, so each must add something of its
    // own.
    Cheat(4);
    const std::size_t bag1 = profile().bag()->value.size();
    EXPECT_GT(bag1, bag0);
    Cheat(5);
    EXPECT_GT(profile().bag()->value.size(), bag1);
    Cheat(7);
    EXPECT_EQ(profile().dungeons()->progress, 100);
    // Plants a purchase count, since an already empty map would pass the check without the reset
    // doing anything.
    profile().shop()->iapBuyCount[3] = 1;
    Cheat(8);
    EXPECT_TRUE(profile().shop()->iapBuyCount.empty());
    EXPECT_EQ(profile().shop()->itemStates.size(), 4u);

    const std::size_t bag2 = profile().bag()->value.size();
    // Restarts with no change to the profile, so the values below come from the save.
    Start({}, true);
    EXPECT_EQ(gold(), gold0 + 1000);
    EXPECT_EQ(profile().bag()->value.size(), bag2);
    // The load brings the progress down to the last page, which still opens every dungeon.
    EXPECT_EQ(profile().dungeons()->progress, 5);
}

TEST_F(CheatsTest, TheTestNotificationIsScheduled) {
    Open();
    Cheat(6);
    Run(0.2f);
    EXPECT_TRUE(std::filesystem::exists(data / "notifications.json"));
}

TEST_F(CheatsTest, ResetProgressQuitsAndTheNextStartIsANewPlayers) {
    Open();
    // The added gold makes this profile differ from a new one; finding exactly the starting gold
    // later proves it was dropped.
    Cheat(3);
    Cheat(1);
    EXPECT_TRUE(app->platform().quitRequested());
    Launch(Options());
    Run(3.0f);
    EXPECT_TRUE(profile().tutorial()->firstStart);
    EXPECT_EQ(gold(), global().library()->library->globals->startGold);
    EXPECT_EQ(scene(), SceneState::START);
}

TEST_F(CheatsTest, ALanguageButtonSwitchesTheTextsUntilTheProgramEnds) {
    Open();
    const std::size_t buttons = Page().buttons().size();
    // Buttons are numbered from 1, so the count is also the number of the last one. It has to be
    // brought into view before it can be tapped.
    Reveal("Cheats/Buttons/Cheat" + std::to_string(buttons));  // the last language listed
    Cheat(static_cast<int>(buttons));
    Run(0.1f);
    EXPECT_EQ(TextAt("Cheats/Buttons/Cheat" + std::to_string(buttons)).substr(0, 10), "Language: ");
    // "Language: " is ten characters long, so "Language: English" leaves "English", which is
    // compared with the enum's own name.
    const std::string chosen = TextAt("Cheats/Buttons/Cheat" + std::to_string(buttons)).substr(10);
    EXPECT_EQ(EnumName(global().language()->value).value_or(""), chosen);
    Start({}, true);
    EXPECT_EQ(global().language()->value, SystemLanguage::English);
}
