// The main menu's frame: the tabs and their slides, the cheats tab's presence, the currency bar's
// energy and gold, and the tutorial's gold reward.

#include "MenuFixture.h"

#include "library/LibraryData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiImage.h"
#include "ui/menu/MainMenuUI.h"
#include "ui/menu/MenuBaseUI.h"
#include "ui/menu/MenuTab.h"

namespace {

float PageX(MainMenuUI& menu, MainMenuTab item) {
    return menu.Find(item)->menu->gameObject().transform().localPosition().x;
}
bool PageShown(MainMenuUI& menu, MainMenuTab item) {
    return menu.Find(item)->menu->gameObject().activeSelf();
}

}  // namespace

TEST_F(MenuTest, TabsSlideTheNewPageInFromTheirSideAndHideTheOldOneAtTheEnd) {
    Start([](ProfileContext& profile) { profile.dungeons()->runs = 5; });  // every tab unlocked
    EXPECT_EQ(tab(), MainMenuTab::World);
    EXPECT_TRUE(PageShown(menu(), MainMenuTab::World));

    // Talents lies right of World: it comes in from +900, World leaves towards -900. One frame
    // into the slide, both have barely moved.
    Tap("Tabs/Talents");
    EXPECT_EQ(tab(), MainMenuTab::Talents);
    EXPECT_GT(PageX(menu(), MainMenuTab::Talents), 450.0f);
    EXPECT_GT(PageX(menu(), MainMenuTab::World), -450.0f);
    Run(0.1f);
    EXPECT_GT(PageX(menu(), MainMenuTab::Talents), 0.0f);
    EXPECT_LT(PageX(menu(), MainMenuTab::World), 0.0f);
    Run(0.2f);
    EXPECT_NEAR(PageX(menu(), MainMenuTab::Talents), 0.0f, 0.5f);
    EXPECT_FALSE(PageShown(menu(), MainMenuTab::World));
    EXPECT_EQ(menu().Find(MainMenuTab::Talents)->toggleAnimator->last(), TabTrigger::Selected);
    EXPECT_EQ(menu().Find(MainMenuTab::World)->toggleAnimator->last(), TabTrigger::Normal);

    // Shop lies left of everything: it comes in from -900.
    Tap("Tabs/World");
    Run(0.3f);
    Tap("Tabs/Shop");
    EXPECT_LT(PageX(menu(), MainMenuTab::Shop), -450.0f);
    EXPECT_LT(PageX(menu(), MainMenuTab::World), 450.0f);
    EXPECT_GT(PageX(menu(), MainMenuTab::World), 0.0f);
    Run(0.3f);
    EXPECT_EQ(tab(), MainMenuTab::Shop);
    EXPECT_NEAR(PageX(menu(), MainMenuTab::Shop), 0.0f, 0.5f);
    EXPECT_FALSE(PageShown(menu(), MainMenuTab::World));
    EXPECT_FALSE(PageShown(menu(), MainMenuTab::Talents));
}

TEST_F(MenuTest, TheCheatsTabIsThereOnlyForTesters) {
    Start();
    EXPECT_EQ(Control("Tabs/Cheats"), nullptr);
    EXPECT_FALSE(menu().Find(MainMenuTab::Cheats)->toggle->gameObject().activeSelf());
    Start({}, true);
    ASSERT_NE(Control("Tabs/Cheats"), nullptr);
    Tap("Tabs/Cheats");
    Run(0.3f);
    EXPECT_EQ(tab(), MainMenuTab::Cheats);
}

TEST_F(MenuTest, TheEnergyBarShowsValueAndMaximumAndTheTimerOnlyOffTheMaximum) {
    struct Case {
        int value;
        std::int64_t restoreTime;
        const char* text;
        float fill;
        bool timerShown;
    };
    // The content's maximum is 24.
    const Case cases[] = {
        {24, 0, "24/24", 1.0f, false},
        {30, 0, "30/24", 1.25f, true},  // above the maximum after videos: shown, and empty
        {12, 1, "12/24", 0.5f, true},
    };
    Start();
    for (const Case& c : cases) {
        const std::int64_t restore = c.restoreTime == 0 ? 0 : clock.Now() + 90 * engine::TICKS_PER_SECOND;
        profile().ReplaceEnergy(c.value, restore);
        Run(1.1f);
        EXPECT_EQ(menu().energyText->text, c.text);
        EXPECT_FLOAT_EQ(menu().energyProgress->fillAmount, c.fill);
        EXPECT_EQ(menu().energyTimerText->gameObject().activeSelf(), c.timerShown) << c.text;
        if (c.restoreTime == 0) {
            EXPECT_EQ(menu().energyTimerText->text, "") << c.text;
        } else {
            // 90 s ahead, less the second or so run since: minutes and two-digit seconds.
            const std::string& shown = menu().energyTimerText->text;
            EXPECT_TRUE(shown == "1:29" || shown == "1:28") << shown;
        }
    }
}

TEST_F(MenuTest, GoldCountsUpToTheNewValueAndAChangeMidwayStartsFromWhatIsShown) {
    Start([](ProfileContext& profile) { profile.ReplaceGold(100); });
    Run(0.5f);
    EXPECT_EQ(menu().goldText->text, "100");
    profile().ReplaceGold(600);
    Run(0.1f);
    const int midway = std::stoi(menu().goldText->text);
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 600);
    profile().ReplaceGold(50);
    Run(FRAME);
    const int after = std::stoi(menu().goldText->text);
    EXPECT_LE(after, midway);  // going down from where it stood, not from 600
    EXPECT_GE(after, 50);
    Run(0.4f);
    EXPECT_EQ(menu().goldText->text, "50");
}

TEST_F(MenuTest, TheTutorialGoldIsGivenOnceAndSurvivesARestart) {
    settleTutorialReward = false;
    Start();
    const int before = gold();
    ASSERT_NE(Control("CongratulationsPopup/Window/Ok"), nullptr);
    TapTwice("CongratulationsPopup/Window/Ok");
    Tap("CongratulationsPopup/Window/Ok");  // during the closing fade
    Run(1.0f);
    const int reward = contexts().global().library()->library->globals->tutorialGoldReward;
    EXPECT_EQ(gold(), before + reward);
    EXPECT_TRUE(profile().tutorial()->reward);

    Start();
    EXPECT_EQ(gold(), before + reward);
    EXPECT_EQ(Control("CongratulationsPopup/Window/Ok"), nullptr);
}
