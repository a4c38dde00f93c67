// The equipment and talents tabs and their popups drawn by the real game off screen, in the three
// screen shapes, with a new player's bag and with every item in every colour; saved beside the
// build for a look. Every control a finger can reach must be big enough for a thumb.

#include "app/Application.h"
#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "library/LibraryData.h"
#include "profile/items/ItemExtensions.h"
#include "profile/items/ProfileExtensions.h"
#include "support/Lessons.h"
#include "support/TestGame.h"
#include "ui/equipment/EquipmentMenuUI.h"
#include "ui/items/BagItem.h"
#include "ui/items/FusePopups.h"
#include "ui/items/UpgradePopup.h"
#include "ui/menu/MainMenuController.h"
#include "ui/menu/MainMenuUI.h"
#include "ui/talents/TalentsMenuUI.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

constexpr float THUMB = 96.0f;  // canvas units a fingertip covers on a phone

struct Shape {
    const char* name;
    glm::ivec2 size;
};

class MenuScreenShot : public ::testing::TestWithParam<Shape>, public testing_support::TestGame {
protected:
    MenuScreenShot() : TestGame("cinderdeep-menu-shots", CINDERDEEP_RESOURCES) {
        Launch(DrawnOptions(GetParam().size));
        ProfileContext& profile = Contexts::sharedInstance().profile();
        profile.tutorial()->firstStart = false;
        profile.dungeons()->runs = 5;
        // No tutorial gold nor lesson covers the screens shot here.
        profile.tutorial()->reward = true;
        testing_support::SettleLessons(Contexts::sharedInstance());
        Run(2.0f);  // the main menu behind the loading overlay, and the overlay gone
        // The shots are of the main menu's own pages, opened as a tab would open them.
        engine::Scene* scene = app->world().FindScene("MainMenu");
        menu = dynamic_cast<MainMenuController&>(*scene->controller()).ui;
        equipment = dynamic_cast<EquipmentMenuUI*>(menu->Find(MainMenuTab::Equipment)->menu);
        talents = dynamic_cast<TalentsMenuUI*>(menu->Find(MainMenuTab::Talents)->menu);
        Open(MainMenuTab::Equipment);
    }
    void Open(MainMenuTab tab) {
        menu->OnMenuChange(tab, false);
        Run(0.1f);
    }
    using TestGame::Run;  // not the test's own
    /// Every item of the library, each kind in every colour and three times over, and plenty to
    /// spend: the fullest bag a tester's cheats make.
    void FillBag() {
        ProfileContext& profile = contexts().profile();
        const LibraryData& library = *contexts().global().library()->library;
        for (const LibItem& item : LibEntries<LibItem>(library.items)) {
            if (!item.Equipable()) {
                ProfileExtensions::AddItem(profile, item, 250);
                continue;
            }
            for (int color = 0; color <= static_cast<int>(ColorType::YELLOW); ++color) {
                const ItemProfile probe{&item, 1, static_cast<ColorType>(color), 1};
                if (ItemExtensions::GetColor(probe, library) == nullptr) continue;  // not made in it
                ProfileExtensions::AddItem(profile, item, 3, [color](ItemProfile& piece) {
                    piece.color = static_cast<ColorType>(color);
                    piece.level = 1 + 2 * color;
                });
            }
        }
        profile.ReplaceGold(123456);
    }
    /// Saves the screen; every control a touch reaches must be a thumb wide and tall.
    void Shot(const std::string& what) {
        std::string error;
        std::string file = std::string(CINDERDEEP_SHOTS) + "/menu-" + what + "-" + GetParam().name + ".png";
        EXPECT_TRUE(app->SaveScreen(file, &error)) << error;
        for (const engine::ControlInfo& control : engine::Controls::Reachable(app->world())) {
            const engine::UiRect* rect = control.control->gameObject().Get<engine::UiRect>();
            ASSERT_NE(rect, nullptr) << control.path;
            const engine::Vec2 size = rect->CanvasBounds().size();
            EXPECT_GE(std::min(size.x, size.y), THUMB) << what << ": " << control.path;
            if (std::string(GetParam().name) == "9x16") std::cout << what << ": " << control.path << "\n";
        }
    }
    BagItem& BagCell(std::size_t index) { return *equipment->bagItems().at(index); }

    MainMenuUI* menu = nullptr;
    EquipmentMenuUI* equipment = nullptr;
    TalentsMenuUI* talents = nullptr;
};

TEST_P(MenuScreenShot, EquipmentAndItsPopups) {
    equipment->Init(contexts());
    Run(0.2f);
    Shot("equipment-new");
    equipment->weaponItem->OnTap();
    Run(1.0f);
    Shot("item-weapon");
    equipment->upgradePopup->OnClose();
    Run(1.0f);
    equipment->OnFuse();
    Run(1.0f);
    Shot("fuse-new");
    equipment->fuseController->OnClose();
    Run(1.0f);

    FillBag();
    equipment->Init(contexts());
    Run(0.2f);
    Shot("equipment-full");
    auto* scroll = equipment->gameObject().FindDescendant("BagView")->Get<engine::ScrollView>();
    scroll->ScrollTo({0.0f, -100000.0f}, false);  // the bottom: the last rows and the scrolls
    Run(0.5f);
    Shot("equipment-full-end");
    scroll->ScrollTo({0.0f, 0.0f}, false);
    Run(0.2f);

    std::size_t armor = 0;
    while (BagCell(armor).Item()->lib->type != ItemType::ARMOR) ++armor;
    BagCell(armor).OnTap();
    Run(1.0f);
    Shot("item-armor");
    equipment->upgradePopup->OnSalvage();
    Run(1.0f);
    Shot("salvage");
    equipment->upgradePopup->salvagePopup->OnCancel();
    equipment->upgradePopup->OnClose();
    Run(1.0f);
    equipment->resourceBagItems().front()->OnTap();
    Run(1.0f);
    Shot("item-scroll");
    equipment->upgradePopup->OnClose();
    Run(1.0f);

    equipment->OnFuse();
    Run(1.0f);
    FuseController& fuse = *equipment->fuseController;
    // Three white pieces of the first kind: the keeper rises to a colour the content has.
    const LibItem* kind = fuse.equipments().front()->Item()->lib;
    for (BagItem* cell : std::vector<BagItem*>(fuse.equipments()))
        if (cell->Item()->lib == kind && cell->Item()->color == ColorType::WHITE) cell->OnTap();
    Run(0.2f);
    Shot("fuse-full");
    fuse.OnFuse();
    Run(1.0f);
    Shot("fuse-result");
}

TEST_P(MenuScreenShot, TalentsAndTheirPopup) {
    Open(MainMenuTab::Talents);
    talents->Init(contexts());
    Run(0.2f);
    Shot("talents-new");
    talents->talentItems().back()->OnTap();  // the last talent is locked for a new player
    Run(1.0f);
    Shot("talent-locked");
    talents->upgradePopup->OnClose();
    Run(1.0f);

    contexts().profile().ReplaceGold(123456);
    for (TalentProfile& talent : contexts().profile().talents()->value)
        talent.level = talent.lib->maxLevel / 2;
    talents->Init(contexts());
    Run(0.2f);
    Shot("talents-full");
    talents->talentItems().front()->OnTap();
    Run(1.0f);
    Shot("talent-open");
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuScreenShot,
                         ::testing::Values(Shape{"9x16", {540, 960}}, Shape{"9x19", {540, 1170}},
                                           Shape{"3x4", {720, 960}}),
                         [](const auto& info) { return std::string("Shape") + info.param.name; });

}  // namespace
