// The item and talent popup: what each form offers, the price line, and that every action changes
// the profile once, tells the opener and is saved; a salvage only after its question has closed.

#include "ui/ItemScreenFixture.h"

#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "profile/items/ItemExtensions.h"
#include "profile/items/ProfileExtensions.h"
#include "ui/items/BagItem.h"
#include "ui/items/FusePopups.h"
#include "ui/items/UpgradePopup.h"

#include <algorithm>

namespace menu_testing {
namespace {

// Opens the popup on items and talents and counts what it reports back: upgrades through the first
// callback of Show, refreshes through the second. The counters run on through a test and are not
// reset by ShowItem.
class UpgradePopupTest : public ItemScreenTest {
protected:
    // Members are initialised before the constructor's body runs, so saveFile already exists when
    // its address is handed to the popup.
    UpgradePopupTest() { popup = &UpgradePopup::Build(*canvas, nullptr, nullptr, nullptr, &saveFile); }
    void ShowItem(std::shared_ptr<ItemProfile> item) {
        popup->Show(
            std::move(item), [this](ItemProfile&) { ++upgrades; }, [this](ItemProfile&) { ++refreshes; });
        Run(1.0f);
    }
    /// The actions on offer, in their row's order.
    std::string Actions() {
        // Joins the visible buttons with single spaces, such as "Salvage Equip Upgrade", so that
        // one comparison checks both the buttons that must show and those that must not. With none
        // visible the result is empty.
        std::string shown;
        for (const char* name : {"Salvage", "Equip", "Unequip", "Upgrade"})
            if (Shown(*canvas, std::string("UpgradePopup/") + name))
                shown += std::string(shown.empty() ? "" : " ") + name;
        return shown;
    }
    // The profile must already hold a stack of that scroll, because the result of the search is
    // dereferenced unchecked.
    ItemProfile& Scrolls(int lib) { return *ProfileExtensions::FindStack(profile(), Lib(lib)); }

    SaveFile saveFile{folder};
    UpgradePopup* popup = nullptr;
    int upgrades = 0;
    int refreshes = 0;
};

TEST_F(UpgradePopupTest, EachItemOffersWhatItsRulesAllow) {
    struct Case {
        const char* what;
        std::shared_ptr<ItemProfile> item;
        std::string actions;
        bool price;
    };
    std::shared_ptr<ItemProfile> capped = Add(ARMOR, 10);  // WHITE stops at level 10
    // The items are added while the list is built, so all of them are in the profile before the
    // first is shown. Nothing is equipped in this test, so the ring slot stays empty to the end. A
    // worn weapon offers no Unequip, while worn armor does.
    for (const Case& c : {Case{"worn weapon", profile().equip()->weapon, "Upgrade", true},
                          Case{"worn armor", profile().equip()->armor, "Unequip Upgrade", true},
                          Case{"spare armor", Add(ARMOR), "Salvage Equip Upgrade", true},
                          Case{"a ring for the empty slot", Add(RING), "Salvage Equip Upgrade", true},
                          Case{"scroll", Find(SWORD_SCROLL), "", false},
                          Case{"capped armor", capped, "Salvage Equip", false}}) {
        SCOPED_TRACE(c.what);
        // Shows the next item without closing the popup first, so leftovers from the previous item
        // would fail the checks below.
        ShowItem(c.item);
        EXPECT_EQ(Actions(), c.actions);
        EXPECT_EQ(popup->upgradePriceObj->activeSelf(), c.price);
        // Something that cannot be equipped, like the scroll, has neither parameters nor a level
        // text.
        const bool equipable = ItemExtensions::Equipable(*c.item);
        EXPECT_EQ(popup->parametersContainer->activeSelf(), equipable);
        EXPECT_EQ(popup->levelText->text.empty(), !equipable);
    }
    ShowItem(capped);
    EXPECT_EQ(popup->levelText->text, "Level 10/10");
    ShowItem(Add(RING));
    EXPECT_TRUE(popup->equipBadge->activeSelf()) << "the ring slot is empty";
}

TEST_F(UpgradePopupTest, ThePriceLineShowsWhatIsOwnedAndTurnsRedWhenShort) {
    std::shared_ptr<ItemProfile> armor = Add(ARMOR, 1, ColorType::PURPLE);  // PURPLE goes to level 18
    // Still below the cap of 18, so the price line stays visible; at its cap an item shows none.
    armor->level = 12;  // the price of level 12 is 120 gold and no scrolls
    // 75 gold falls between the two prices tested: too little for 120, enough for 70.
    SetGold(75);
    ShowItem(armor);
    EXPECT_EQ(popup->upgradeGoldPriceText->text, "120 / 75");
    EXPECT_EQ(popup->upgradeGoldPriceText->color, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(popup->upgradeScrollPriceObj->activeSelf());
    // This level asks for no scrolls, so the missing gold alone disables the button.
    EXPECT_FALSE(popup->upgradeButton->interactable());

    armor->level = 2;  // 70 gold and 2 scrolls; 3 held
    Scrolls(GEAR_SCROLL).count = 3;
    // The level and the scroll count were changed behind the popup's back, so it has to be told to
    // redraw.
    popup->RedrawItem();
    EXPECT_EQ(popup->upgradeGoldPriceText->text, "70 / 75");
    EXPECT_NE(popup->upgradeGoldPriceText->color, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(popup->upgradeScrollPriceObj->activeSelf());
    EXPECT_EQ(popup->upgradeScrollPriceText->text, "2 / 3");
    EXPECT_TRUE(popup->upgradeButton->interactable());
}

TEST_F(UpgradePopupTest, UpgradeEquipAndUnequipChangeTheProfileTellTheOpenerAndAreSaved) {
    SetGold(200);
    // One scroll pays for the first upgrade only. The 150 gold left would still cover the 70 of
    // level 2, so the second upgrade is stopped by scrolls and not by gold.
    Scrolls(GEAR_SCROLL).count = 1;
    std::shared_ptr<ItemProfile> armor = Add(ARMOR);
    ShowItem(armor);
    Tap(*canvas, "UpgradePopup/Upgrade");  // 50 gold and a scroll
    EXPECT_EQ(armor->level, 2);
    EXPECT_EQ(Gold(), 150);
    EXPECT_EQ(upgrades, 1);
    EXPECT_FALSE(popup->upgradeButton->interactable()) << "no scroll left";
    // A tap on the disabled button must change nothing.
    Tap(*canvas, "UpgradePopup/Upgrade");
    EXPECT_EQ(armor->level, 2);

    Tap(*canvas, "UpgradePopup/Equip");
    EXPECT_EQ(profile().equip()->armor, armor);
    EXPECT_EQ(Actions(), "Unequip Upgrade");
    Tap(*canvas, "UpgradePopup/Unequip");
    EXPECT_EQ(profile().equip()->armor, nullptr);
    // Worn again so that the armor can be found through its slot after the restart.
    Tap(*canvas, "UpgradePopup/Equip");
    // Equip, Unequip and Equip make three; the upgrade went to the other counter.
    EXPECT_EQ(refreshes, 3);
    EXPECT_TRUE(popup->isOpen());

    Restart();
    // Read through the profile, because the local pointer still holds the item from before the
    // restart.
    EXPECT_EQ(profile().equip()->armor->level, 2);
    EXPECT_EQ(Gold(), 150);
}

TEST_F(UpgradePopupTest, ASalvageWaitsForItsQuestionAndHappensOnce) {
    std::shared_ptr<ItemProfile> armor = Add(ARMOR);
    const int gold = Gold();
    // Worked out before the salvage, to compare with both the question's text and the gold paid in
    // the end. The local pointer keeps the armor alive, so the bag can be searched for it even
    // after its removal.
    const SalvageCur cur = ItemExtensions::GetSalvageCur(*armor, contexts());
    ShowItem(armor);
    Tap(*canvas, "UpgradePopup/Salvage");
    Run(1.0f);
    EXPECT_EQ(popup->salvagePopup->salvageReturn.goldText->text, std::to_string(cur.gold));
    EXPECT_EQ(popup->salvagePopup->salvageReturn.lootGrid->activeSelf(), cur.scroll > 0);
    Tap(*canvas, "SalvagePopup/Cancel");
    Run(1.0f);
    EXPECT_TRUE(popup->isOpen());
    EXPECT_TRUE(std::ranges::find(bag(), armor) != bag().end());

    Tap(*canvas, "UpgradePopup/Salvage");
    Run(1.0f);
    // Two taps and the direct call make three accepts for one question; the gold below may grow by
    // one payment only.
    Tap(*canvas, "SalvagePopup/Accept");
    Tap(*canvas, "SalvagePopup/Accept");
    popup->salvagePopup->OnAccept();  // a second finger, past the button's guard
    Run(PopupController::DEFAULT_TWEEN_TIME * 0.5f);
    EXPECT_TRUE(std::ranges::find(bag(), armor) != bag().end()) << "nothing before the question has closed";
    // Together 1.1 tween times have passed: enough for the question to close, while the item popup
    // is still on its way out. The salvage reports to the opener only after that second closing.
    Run(PopupController::DEFAULT_TWEEN_TIME * 0.6f);
    EXPECT_TRUE(popup->closing());
    EXPECT_EQ(refreshes, 0) << "nor before the item popup has closed";
    Run(1.0f);
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(std::ranges::find(bag(), armor) == bag().end());
    EXPECT_EQ(Gold(), gold + cur.gold);
    Restart();
    EXPECT_EQ(Gold(), gold + cur.gold);
    // One armor remains, so the salvage took the added one and no other.
    EXPECT_EQ(std::ranges::count_if(bag(), [](const auto& item) { return item->lib->id == ARMOR; }), 1);
}

TEST_F(UpgradePopupTest, ATalentShowsItsLockOrItsPriceAndUpgradesByGold) {
    SetGold(1000);
    TalentProfile& guard = profile().talents()->value[1];  // unlocks at talent level 5
    // The talent form of Show takes a single callback, as a talent has no equip or salvage to
    // report.
    popup->Show(guard, [this](TalentProfile&) { ++upgrades; });
    Run(1.0f);
    EXPECT_TRUE(popup->lockView->activeSelf());
    EXPECT_EQ(popup->descriptionText->text, "A talent. Unlocks at talent level 5.");
    EXPECT_EQ(Actions(), "");
    EXPECT_FALSE(popup->upgradePriceObj->activeSelf());
    EXPECT_FALSE(popup->itemView->gameObject().activeSelf());

    TalentProfile& power = profile().talents()->value[0];
    // No frames run before the checks, so Show itself must replace the locked talent's view.
    popup->Show(power, [this](TalentProfile&) { ++upgrades; });
    EXPECT_FALSE(popup->lockView->activeSelf());
    EXPECT_EQ(popup->descriptionText->text, "A talent.");
    EXPECT_EQ(Actions(), "Upgrade");
    EXPECT_EQ(popup->upgradeGoldPriceText->text, "50 / 1000");
    EXPECT_TRUE(popup->upgradeBadge->activeSelf());
    Tap(*canvas, "UpgradePopup/Upgrade");
    EXPECT_EQ(power.level, 2);
    // 1000 less the price of 50.
    EXPECT_EQ(Gold(), 950);
    EXPECT_EQ(popup->levelText->text, "Level 2/12");
    EXPECT_EQ(upgrades, 1);
    Restart();
    EXPECT_EQ(profile().talents()->value[0].level, 2);
}

}  // namespace
}  // namespace menu_testing
