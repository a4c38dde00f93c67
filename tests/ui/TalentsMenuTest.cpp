// The talents tab: its lock, its cells with their locks and badges, and a talent that unlocks
// another through the popup.

#include "ui/ItemScreenFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "profile/items/ProfileExtensions.h"
#include "ui/items/UpgradePopup.h"
#include "ui/talents/TalentsMenuUI.h"

namespace menu_testing {
namespace {

// Builds the talents page alone on a canvas, without the main menu around it. A test that edits
// the profile directly calls Init on the tab again, so that the cells show the new values.
class TalentsMenuTest : public ItemScreenTest {
protected:
    TalentsMenuTest() { Build(); }
    // Points tab and badge at newly made objects, so a test calls it again after Restart before it
    // touches a cell.
    void Build() {
        engine::GameObject& page = engine::CreateElement(*canvas, "Talents").gameObject();
        tab = &static_cast<TalentsMenuUI&>(BuildTalentsPage(page));
        badge = &engine::CreateElement(*canvas, "TabBadge").gameObject();
        tab->Init(contexts());
        Run(FRAME);
    }
    TalentItem& Cell(int libId) {
        for (TalentItem* cell : tab->talentItems())
            if (cell->Talent()->lib->id == libId) return *cell;
        // Throwing lets Cell return a reference; gtest reports the exception as a failure of the
        // running test.
        throw std::runtime_error("no such talent cell");
    }

    TalentsMenuUI* tab = nullptr;
    engine::GameObject* badge = nullptr;
};

TEST_F(TalentsMenuTest, TheTabOpensWithEnoughRunsOrAnyDungeonProgress) {
    struct Case {
        int runs;
        int progress;
        bool locked;
    };
    // Two runs are the threshold: one run keeps the tab locked and two open it. Progress of 1
    // opens it with no runs at all.
    for (Case c : {Case{0, 0, true}, Case{1, 0, true}, Case{2, 0, false}, Case{0, 1, false}}) {
        profile().dungeons()->runs = c.runs;
        profile().dungeons()->progress = c.progress;
        EXPECT_EQ(tab->IsLocked(contexts()), c.locked) << c.runs << " runs, progress " << c.progress;
    }
}

TEST_F(TalentsMenuTest, ALockedTalentShowsItsUnlockLevelInRedAndNoBadge) {
    SetGold(1000);
    tab->Init(contexts());
    TalentItem& guard = Cell(GUARD);
    EXPECT_TRUE(guard.lockObject->activeSelf());
    EXPECT_FALSE(guard.levelObject->activeSelf());
    EXPECT_EQ(guard.lockText->text, "<color=#FF0000>Lv. 5</color>");
    // The same 1000 gold gives the unlocked talent its badge, so it is the lock that holds this
    // one back.
    EXPECT_FALSE(guard.badge->activeSelf());
    TalentItem& power = Cell(POWER);
    EXPECT_FALSE(power.lockObject->activeSelf());
    EXPECT_EQ(power.levelText->text, "Lv. 1");
    EXPECT_TRUE(power.badge->activeSelf());
    EXPECT_EQ(power.gameObject().name(), "Talent" + std::to_string(POWER));
}

TEST_F(TalentsMenuTest, RaisingATalentToTheUnlockLevelOpensTheOtherAndSurvivesARestart) {
    SetGold(10000);
    tab->Init(contexts());
    Tap(*canvas, "Talents/Grid/Talent" + std::to_string(POWER));
    Run(1.0f);
    ASSERT_TRUE(tab->upgradePopup->isOpen());
    // The talent starts at level 1, so four upgrades bring it to 5, the level that unlocks the
    // guard.
    for (int i = 0; i < 4; ++i) Tap("UpgradePopup/Upgrade");
    EXPECT_EQ(Cell(POWER).levelText->text, "Lv. 5");
    EXPECT_FALSE(Cell(GUARD).lockObject->activeSelf()) << "every cell is redrawn after an upgrade";
    EXPECT_TRUE(Cell(GUARD).badge->activeSelf());

    Restart();
    Build();
    EXPECT_FALSE(Cell(GUARD).lockObject->activeSelf());
    EXPECT_EQ(Cell(POWER).levelText->text, "Lv. 5");
}

TEST_F(TalentsMenuTest, GoldSpentElsewhereHidesBadgesWithoutARedraw) {
    // 40 gold lies between the two prices, so the test begins with one badge shown and one hidden.
    SetGold(40);  // the guard's price once unlocked is 30, the power's 50
    // Level 5 on the first talent unlocks the guard.
    profile().talents()->value[0].level = 5;
    profile().dungeons()->runs = 2;
    tab->Init(contexts());
    EXPECT_FALSE(Cell(POWER).badge->activeSelf());
    EXPECT_TRUE(Cell(GUARD).badge->activeSelf());
    tab->UpdateBadge(contexts(), *badge, BadgeRefreshType::GOLD);
    EXPECT_TRUE(badge->activeSelf());

    // Leaves 20 gold, less than the guard's 30. The badges do not follow until a refresh reaches
    // them.
    ProfileExtensions::MinusGold(profile(), global(), 20);
    ProfileExtensions::RaiseBadge(global(), BadgeRefreshType::EQUIP);
    tab->UpdateBadge(contexts(), *badge, BadgeRefreshType::EQUIP);
    EXPECT_TRUE(badge->activeSelf()) << "an equipment refresh leaves the talents alone";
    // The cells must react to the GOLD bit even when another bit is set beside it; Init is not
    // called again, so the change below comes from the event.
    DeliverEvents();  // the GOLD and EQUIP bits together
    EXPECT_FALSE(Cell(GUARD).badge->activeSelf());
    // The tab's own badge is passed in by hand, so it needs this call to catch up.
    tab->UpdateBadge(contexts(), *badge, BadgeRefreshType::GOLD);
    EXPECT_FALSE(badge->activeSelf());
}

}  // namespace
}  // namespace menu_testing
