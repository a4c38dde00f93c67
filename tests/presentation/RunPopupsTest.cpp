// The run popups: choosing an upgrade, the revive popup's four ways out and its loot at risk, the
// end of a run and the dungeon it opens.

#include "DungeonScreenFixture.h"

#include "ecs/battle/ActorComponents.h"
#include "ecs/battle/CombatComponents.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "library/StringHash.h"
#include "presentation/DungeonController.h"
#include "presentation/popups/GameRevivePopup.h"
#include "presentation/popups/RunEndPopups.h"
#include "presentation/popups/UpgradeItem.h"
#include "presentation/popups/UpgradePopups.h"
#include "profile/save/SaveFile.h"
#include "services/SpritesAsset.h"
#include "widgets/LocalizationText.h"
#include "widgets/LootItem.h"

#include <gmock/gmock.h>

namespace dungeon_testing {
namespace {

using ::testing::HasSubstr;

// Drives the popups of a run with taps and timed frames, then checks what they show and which
// level state follows. A test prepares library, progress and usually the state, builds the screen
// with Screen(), and moves time on with Run or Frame. A button's effect on the state shows after
// the closing fade, so state checks come after Run(FADE). Where a popup must be refilled without a
// state change, the test sets its inputs and calls Init directly. Events() returns the analytics
// reports of one name, and counting them shows that a decision was reported once.
constexpr const char* CHOICE = "Upgrade/Window/Choice";

// Choice(2) gives "Upgrade/Window/Choice2", the path Tap expects. The angel's choices live under
// another root, so its test spells the path out.
std::string Choice(int index) {
    return CHOICE + std::to_string(index);
}

/// The loot cells of a grid as "item id x count", in their order.
std::vector<std::string> Cells(engine::GameObject& grid) {
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < grid.childCount(); ++i) {
        // The component is used without a check, so each child of the grid must carry a LootItem
        // that already has its item set.
        const LootItem* cell = grid.child(i).Get<LootItem>();
        cells.push_back(std::to_string(cell->item()->id) + " x" + cell->countText->text);
    }
    return cells;
}

// ---- Upgrade choices ---------------------------------------------------------------------------

TEST_F(DungeonScreenTest, ATapSelectsAnotherMovesTheMarkerAndASecondTapTakesOnce) {
    for (int id = 1; id <= 3; ++id) AddUpgrade(id, UpgradeSourceType::DUNGEON);
    SetState(LevelState::UPGRADE);
    Screen();
    Run(FADE);
    UpgradeChoicePopup& popup = *ui->upgradeController;
    ASSERT_EQ(popup.upgrades.size(), 3u);
    EXPECT_FALSE(popup.okButton->gameObject().activeSelf());

    Tap(Choice(0));
    Tap(Choice(2));
    EXPECT_FALSE(popup.upgradeButtons[0].select->activeSelf());
    EXPECT_TRUE(popup.upgradeButtons[2].select->activeSelf());
    EXPECT_EQ(popup.descriptionText->hash, popup.upgrades[2]->description);
    EXPECT_TRUE(popup.okButton->gameObject().activeSelf());

    const LibUpgrade* chosen = popup.upgrades[2];
    // The choice is already selected, so this tap takes it, as the Ok button would. The state
    // stays UPGRADE until the fade ends. If the tap after it counted too, the hero's list would
    // hold the upgrade twice or a second event would appear.
    Tap(Choice(2));
    Tap(Choice(2));  // during the fade: ignored
    EXPECT_EQ(state(), LevelState::UPGRADE);
    Run(FADE);
    EXPECT_EQ(state(), LevelState::BATTLE);
    EXPECT_EQ(contexts.progress().playerStateEntity()->upgrades()->list,
              std::vector<const LibUpgrade*>{chosen});
    const std::vector<std::string> events = Events("Upgrade");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_THAT(events[0], HasSubstr("Upgrade 3='" + *chosen->name + "', Upgrade take='" + *chosen->name +
                                     "', Level=1}"));
}

TEST_F(DungeonScreenTest, TheAngelOffersOneOfEachSourceAndReportsTheHerosHealth) {
    AddUpgrade(1, UpgradeSourceType::ANGEL_FIRST);
    AddUpgrade(2, UpgradeSourceType::DUNGEON);  // never the angel's
    SetState(LevelState::ANGEL);
    Screen();
    Run(FADE);
    UpgradeChoicePopup& popup = *ui->angelController;
    // Upgrade 1 fills the first place. Upgrade 2 has the dungeon's source, so it must not be used
    // to fill the second, and that button is hidden instead of standing empty.
    ASSERT_EQ(popup.upgrades.size(), 1u);  // the second source has nothing left
    EXPECT_TRUE(popup.upgradeButtons[0].gameObject->activeSelf());
    EXPECT_FALSE(popup.upgradeButtons[1].gameObject->activeSelf());

    Tap("Angel/Window/Choice0");
    Tap("Angel/Window/Ok");
    Run(FADE);
    EXPECT_EQ(state(), LevelState::BATTLE);
    const std::vector<std::string> events = Events("Angel");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_THAT(events[0], HasSubstr("Player health=25, Upgrade 1='Upgrade1', Upgrade take='Upgrade1'}"));
}

TEST_F(DungeonScreenTest, ADrawThatOffersNothingReturnsToBattleWithoutOpening) {
    // The upgrade is in the library but its source matches no draw, so there is nothing to offer.
    // The state must return to BATTLE within one frame, without a fade, or the run would wait on a
    // popup that has no choices.
    AddUpgrade(1, UpgradeSourceType::DUNGEON).source = UpgradeSourceType::NONE;
    SetState(LevelState::UPGRADE);
    Screen();
    Frame();
    EXPECT_EQ(state(), LevelState::BATTLE);
    EXPECT_FALSE(ui->upgradeController->isOpen());
}

TEST_F(DungeonScreenTest, ChoicesWearTheirOwnFramesOnlyWhenTheGroupsFrameValueTruncatesToOne) {
    const LibUpgrade& upgrade = AddUpgrade(1, UpgradeSourceType::DUNGEON);
    engine::Sprite frame;
    SpritesAsset icons{{&frame}, {upgrade.background}};
    Screen();
    UpgradeChoicePopup& popup = *ui->upgradeController;
    popup.icons = &icons;
    GameUpgradeButtton& choice = popup.upgradeButtons[0];
    const engine::UiSprite* plain = choice.background->sprite;
    // The value is cut to a whole number and compared with one: 1.0 and 1.5 both give 1 and use
    // the own frame, while 0.5 gives 0 and 2.0 gives 2, which keep the plain one.
    for (auto [value, own] : {std::pair{1.0f, true}, {1.5f, true}, {0.5f, false}, {2.0f, false}}) {
        Coef(ABCoefType::UPGRADE_FRAME, value);
        // Puts the plain frame back before each value. Otherwise the own frame set for 1.5 could
        // still be there at 0.5 and hide whether Init had left the background alone.
        choice.background->sprite = plain;
        contexts.progress().dungeonProgress()->upgradesPool = {&upgrade};
        popup.Init(contexts);
        EXPECT_EQ(choice.background->sprite == &choice.backgroundSprite, own) << value;
        // The icon has no sprite in the catalogue: the choice shows its plain frame alone.
        EXPECT_FALSE(choice.icon->gameObject().activeSelf());
    }
}

// ---- Revive --------------------------------------------------------------------------------------

TEST_F(DungeonScreenTest, TheReviveCountdownRunsInRealTimeHoldsForATutorialAndEndsTheRun) {
    SetState(LevelState::REVIVE);
    Screen();
    GameRevivePopup& popup = *ui->revivePopup;
    EXPECT_TRUE(popup.isOpen());
    EXPECT_EQ(popup.timerText->text, "10");
    world->timeScale(0.0f);  // the game stands still; the countdown does not
    Run(3.1f);
    EXPECT_EQ(popup.timerText->text, "7");
    // These three seconds do not count. The counted time is 3.1 + 6.8 = 9.9 seconds, which leaves
    // 1 on the display, and the 0.2 seconds after that pass the tenth second and start the
    // closing.
    contexts.global().isTimePause(true);
    Run(3.0f);
    EXPECT_EQ(popup.seconds(), 7);
    contexts.global().isTimePause(false);
    Run(6.8f);
    EXPECT_EQ(popup.seconds(), 1);
    Run(0.2f);
    EXPECT_EQ(state(), LevelState::REVIVE);  // closing
    Run(FADE);
    EXPECT_EQ(state(), LevelState::LOOSE);
    EXPECT_FALSE(popup.isOpen());
}

TEST_F(DungeonScreenTest, AFreeReviveSpendsTheStockSavesAndStopsTheCountdown) {
    SetState(LevelState::REVIVE);
    Screen();
    Run(9.6f);  // under half a second left: the count would run out inside the closing fade
    Tap("Revive/Window/Free");
    // The stock is spent and the save file written on the tap itself, before the fade. Closing the
    // game during the fade therefore does not give the revive back.
    EXPECT_EQ(contexts.profile().freeRevive()->value, 0);
    EXPECT_TRUE(SaveFile(folder).Exists());
    Run(FADE);
    EXPECT_EQ(state(), LevelState::BATTLE);
    EXPECT_FLOAT_EQ(contexts.game().playerEntity()->health()->current, 120.0f);
    // Two seconds is far more than the 0.4 left when the button was tapped. A countdown still
    // running would have moved the state to LOOSE by now.
    Run(2.0f);
    EXPECT_EQ(state(), LevelState::BATTLE);
    ASSERT_EQ(Events("Revive").size(), 1u);
    EXPECT_THAT(Events("Revive")[0], HasSubstr("{Reason='Free', Stage=0"));
}

TEST_F(DungeonScreenTest, ASkippedVideoResumesTheCountdownAndAFinishedOneRevives) {
    contexts.profile().freeRevive()->value = 0;
    SetState(LevelState::REVIVE);
    Screen();
    GameRevivePopup& popup = *ui->revivePopup;
    EXPECT_FALSE(popup.freeReviveButton->gameObject().activeSelf());
    EXPECT_EQ(popup.freeReviveText->text, "Free x0");
    Run(6.1f);
    Tap("Revive/Window/Video");
    EXPECT_EQ(contexts.global().waiting()->value, WaitingState::SHOW);
    Run(3.0f);  // the video plays: no count
    EXPECT_EQ(popup.seconds(), 4);
    // Feeds the advertisement's result in by hand. A skipped one hides the waiting screen and
    // leaves the popup open with 4 seconds, and it sends no revive event: the single event counted
    // at the end belongs to the finished video.
    ads->OnAdFinished(popup.placement, AdShowResult::SKIPPED);
    EXPECT_EQ(contexts.global().waiting()->value, WaitingState::HIDE);
    Run(0.9f);
    EXPECT_EQ(popup.timerText->text, "4");  // the next tick comes a whole second after the result
    Run(0.2f);
    EXPECT_EQ(popup.timerText->text, "3");

    Tap("Revive/Window/Video");
    ads->OnAdFinished(popup.placement, AdShowResult::FINISHED);
    Run(FADE);
    EXPECT_EQ(state(), LevelState::BATTLE);
    ASSERT_EQ(Events("Revive").size(), 1u);
    EXPECT_THAT(Events("Revive")[0], HasSubstr("Reason='Video'"));
}

TEST_F(DungeonScreenTest, GivingUpOrTappingBesideTheWindowEndsTheRun) {
    // The backdrop's middle lies under the window: beside the window is a corner of the screen.
    for (const char* path : {"Revive/Window/Close", "Revive/Background"}) {
        if (ui == nullptr) {
            SetState(LevelState::REVIVE);
            Screen();
        } else {
            // The screen is built once and reused for the second way. The end popup opened by the
            // first LOOSE has to go before the revive popup is shown again and the corner is
            // tapped.
            ui->endController->gameObject().SetActive(false);  // the first way's end of the run
            SetState(LevelState::REVIVE);
        }
        Run(FRAME * 2);
        if (std::string_view(path) == "Revive/Background")
            TapAt({10.0f, 10.0f});
        else
            Tap(path);
        Run(FADE);
        EXPECT_EQ(state(), LevelState::LOOSE) << path;
    }
}

TEST_F(DungeonScreenTest, TheRevivePopupShowsTheLootStillInTheRoomInAWindowJustTallEnough) {
    LibDrop gold;
    gold.type = DropType::GOLD;
    LibDrop heart;
    heart.type = DropType::HEAL;
    LibDrop item;
    item.type = DropType::ITEM;
    const LibItem& sword = AddItem(10, ItemType::WEAPON);
    const LibItem& scroll = AddItem(20, ItemType::SCROLL);
    auto drop = [&](const LibDrop& lib, int amount, const LibItem* what) {
        contexts.game().CreateEntity().AddDrop(DropData{.lib = &lib, .gold = amount, .litem = what});
    };
    auto clear = [&] {
        // Walks a snapshot because Destroy takes the entity out of the very group being read.
        for (GameEntity& entity : contexts.game().GetGroup(GameMatcher::Drop()).Snapshot()) entity.Destroy();
    };
    Screen();
    GameRevivePopup& popup = *ui->revivePopup;
    auto open = [&] {
        popup.Init(contexts);
        Frame();  // the old cells go at the end of the frame
        return popup.windowTransform->gameObject().Get<engine::UiRect>()->sizeDelta.y;
    };

    drop(heart, 0, nullptr);
    const float bare = open();
    EXPECT_FALSE(popup.saveLootContainer->activeSelf());  // hearts are not loot

    drop(gold, 7, nullptr);
    drop(gold, 5, nullptr);
    const float goldOnly = open();
    EXPECT_TRUE(popup.saveLootContainer->activeSelf());
    EXPECT_TRUE(popup.goldContainer->activeSelf());
    EXPECT_EQ(popup.goldText->text, "12");
    EXPECT_FALSE(popup.lootGrid->activeSelf());

    clear();
    // The kinds are dropped in mixed order on purpose. Three swords become three cells of one,
    // while the two scrolls share one cell with count 2, placed after the pieces.
    drop(item, 0, &scroll);
    drop(item, 0, &sword);
    drop(item, 0, &scroll);
    drop(item, 0, &sword);
    drop(item, 0, &sword);
    const float itemsOnly = open();
    EXPECT_FALSE(popup.goldContainer->activeSelf());
    EXPECT_TRUE(popup.lootGrid->activeSelf());
    EXPECT_EQ(Cells(*popup.lootGrid), (std::vector<std::string>{"10 x1", "10 x1", "10 x1", "20 x2"}));

    // The window grows only by the lines it shows: no empty band stands where nothing is.
    drop(gold, 3, nullptr);
    const float both = open();
    EXPECT_LT(bare, goldOnly);
    EXPECT_LT(goldOnly, itemsOnly);
    EXPECT_LT(itemsOnly, both);
    // Pieces beyond two full rows make the cells smaller, not the window taller.
    for (int i = 0; i < 4; ++i) drop(item, 0, &sword);
    // Now there are seven swords and the scroll stack, eight cells, against four before, so a
    // second row makes the window taller. Five more swords make thirteen cells, and from here on
    // the height may not grow.
    const float twoRows = open();
    EXPECT_GT(twoRows, both);
    for (int i = 0; i < 5; ++i) drop(item, 0, &sword);
    EXPECT_LE(open(), twoRows);
    EXPECT_EQ(popup.lootGrid->childCount(), 13u);
}

// ---- End of the run and the dungeon it opens ----------------------------------------------------

TEST_F(DungeonScreenTest, TheEndPopupShowsTheFloorGoldAndEveryPieceFound) {
    const LibItem& ring = AddItem(30, ItemType::RING);
    const LibItem& scroll = AddItem(20, ItemType::SCROLL);
    contexts.progress().ReplaceGold(31);
    SetState(LevelState::LOOSE);
    Screen();
    GameEndController& end = *ui->endController;
    EXPECT_EQ(end.titleText->hash, StringHash("str_defeat_title"));
    EXPECT_EQ(end.stageText->text, "0");  // the first floor
    EXPECT_EQ(end.goldText->text, "31");
    EXPECT_FALSE(end.lootGrid->activeSelf());
    auto height = [&] { return end.windowTransform->gameObject().Get<engine::UiRect>()->sizeDelta.y; };
    const float bare = height();

    // Changes the statistics while the end popup is already up; the move to WIN must make it read
    // them again. The scroll is listed first with the lower id, yet the rings come first in the
    // grid, so neither list order nor id decides the place.
    contexts.progress().dropStat()->drop = {{&scroll, 3}, {&ring, 2}};
    SetState(LevelState::WIN);
    Run(FADE);
    EXPECT_GT(height(), bare) << "the window grows by the row of loot, and only then";
    EXPECT_EQ(end.titleText->hash, StringHash("str_win_title"));
    EXPECT_EQ(Cells(*end.lootGrid), (std::vector<std::string>{"30 x1", "30 x1", "20 x3"}));
    Tap("End/Window/Ok");
    Run(FADE);
    EXPECT_EQ(state(), LevelState::END);
}

TEST_F(DungeonScreenTest, TheNewDungeonShowsItsPictureAndTheUpgradesItAddsInLibraryOrderUpToTheLimit) {
    // The dungeon that opens is the group's next one, after the furthest reached (the first).
    LibDungeon& next = library->dungeons->emplace_back(std::in_place).value();
    next.id = 7;
    next.image = StringHash("dungeon_next");
    // Names dungeon 7 as the group's next one, which is how the popup finds the entry added above.
    Coef(ABCoefType::DUNGEONS, 7.0f);
    engine::Sprite picture;
    const SpritesAsset pictures{{&picture}, {next.image}};
    contexts.progress().dungeonProgress()->upgradesPool.clear();
    for (int id = 1; id <= 9; ++id) AddUpgrade(id, UpgradeSourceType::DUNGEON, 2);
    AddUpgrade(10, UpgradeSourceType::DUNGEON, 3);  // a later dungeon's
    AddUpgrade(11,
               static_cast<UpgradeSourceType>(static_cast<int>(UpgradeSourceType::DUNGEON) |
                                              static_cast<int>(UpgradeSourceType::ANGEL_FIRST)),
               2);  // not the dungeon's alone
    SetState(LevelState::UNLOCK_DUNGEON);
    Screen();
    GameUnlockDungeonController& unlock = *ui->unlockDungeonController;
    EXPECT_EQ(unlock.dungeonImage->sprite, nullptr) << "no catalogue: the plain stand-in";
    unlock.dungeonIcons = &pictures;
    unlock.Init(contexts);
    ASSERT_NE(unlock.dungeonImage->sprite, nullptr);
    EXPECT_EQ(unlock.dungeonImage->sprite->sprite, &picture);
    auto listed = [&] {
        // Lets a frame pass before the grid is read, so that the cells of an earlier Init are
        // gone. Without it the second list could still hold the first eight.
        Frame();
        std::vector<int> ids;
        for (std::size_t i = 0; i < unlock.grid->childCount(); ++i)
            ids.push_back(unlock.grid->child(i).Get<UpgradeItem>()->upgrade()->id);
        return ids;
    };
    EXPECT_EQ(listed(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Zero means no limit: the ninth upgrade, cut off by the limit of eight before, is now listed
    // too. Upgrades 10 and 11 stay out, as the dungeon and source tests drop them, not the limit.
    unlock.maxAbilityCount = 0;
    unlock.Init(contexts);
    EXPECT_EQ(listed(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    Tap("Unlock/Window/Ok");
    Run(FADE);
    // The unlock popup comes before the victory popup: its button leads to WIN, not straight to
    // END.
    EXPECT_EQ(state(), LevelState::WIN);
}

}  // namespace
}  // namespace dungeon_testing
