// The hero on the equipment tab, in the real game: he stands in his menu pose with the weapon of
// his slot, on a layer only his own camera draws, and now and then plays his flourish. And the
// first lesson of the menu, which waits for the tutorial's gold popup before it highlights a tab.

#include "MenuFixture.h"

#include "engine/motion/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "library/LibraryData.h"
#include "presentation/views/Player.h"
#include "profile/items/ProfileExtensions.h"
#include "ui/equipment/EquipmentMenuUI.h"
#include "ui/equipment/HeroPortrait.h"
#include "ui/menu/MainMenuUI.h"
#include "ui/menu/MenuTab.h"

namespace {

/// The library weapon ids of the models the hero holds up now.
std::vector<int> ShownWeapons(const Player& hero) {
    std::vector<int> shown;
    for (const WeaponObject& weapon : hero.weapons)
        if (weapon.gameObject->activeSelf()) shown.push_back(weapon.id);
    return shown;
}

void CollectLayers(engine::GameObject& object, std::vector<int>& layers) {
    if (auto* mesh = object.Get<engine::MeshRenderer>()) layers.push_back(mesh->layer);
    for (std::size_t i = 0; i < object.childCount(); ++i) CollectLayers(object.child(i), layers);
}

class EquipmentHeroTest : public MenuTest {
protected:
    /// The menu past the first run, with a second weapon in the bag; returns that item's library id.
    int StartWithSecondWeapon() {
        int second = 0;
        Start([&second](ProfileContext& profile) {
            profile.dungeons()->runs = 1;
            const LibraryData& library = *Contexts::sharedInstance().global().library()->library;
            const int worn = profile.equip()->weapon->lib->contentId;
            for (const LibItem& item : LibEntries(library.items)) {
                if (item.type != ItemType::WEAPON || item.contentId == worn) continue;
                ProfileExtensions::AddItem(profile, item, 1);
                second = item.id;
                break;
            }
        });
        return second;
    }
    EquipmentMenuUI& equipment() {
        return dynamic_cast<EquipmentMenuUI&>(*menu().Find(MainMenuTab::Equipment)->menu);
    }
};

TEST_F(EquipmentHeroTest, HeHoldsTheWeaponOfHisSlotOnHisOwnCamerasLayer) {
    draws = true;  // his model has meshes only where they are drawn
    const int second = StartWithSecondWeapon();
    ASSERT_NE(second, 0) << "the content has a second weapon";
    Tap("Tabs/Equipment");
    Run(1.0f);

    Player* hero = equipment().player;
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->animator->GetBool(hero->idleInvTrigger));
    EXPECT_EQ(hero->animator->currentState(), "idle_inv");
    EXPECT_EQ(ShownWeapons(*hero), std::vector<int>{profile().equip()->weapon->lib->contentId});
    EXPECT_FALSE(hero->rigidBody->enabled()) << "no body in the menu's physics";

    std::vector<int> layers;
    CollectLayers(hero->gameObject(), layers);
    ASSERT_FALSE(layers.empty());
    EXPECT_EQ(std::count(layers.begin(), layers.end(), HeroPortrait::LAYER), std::ssize(layers));
    const HeroPortrait& portrait = *equipment().heroPortrait;
    EXPECT_EQ(portrait.camera()->cullingMask, engine::LayerBit(HeroPortrait::LAYER));
    ASSERT_NE(portrait.texture(), nullptr);
    EXPECT_EQ(portrait.camera()->target, portrait.texture());

    Tap("Equipment/BagView/Content/Bag/Item" + std::to_string(second));
    Run(1.0f);
    Tap("UpgradePopup/Window/Actions/Equip");
    Run(1.0f);
    const int worn = profile().equip()->weapon->lib->contentId;
    EXPECT_EQ(profile().equip()->weapon->lib->id, second);
    EXPECT_EQ(ShownWeapons(*hero), std::vector<int>{worn}) << "the new weapon in his hand";

    // Away and back: the same hero, in his pose again.
    Tap("Tabs/World");
    Run(1.0f);
    Tap("Tabs/Equipment");
    Run(1.0f);
    EXPECT_EQ(equipment().player, hero);
    EXPECT_EQ(hero->animator->currentState(), "idle_inv");
    EXPECT_EQ(ShownWeapons(*hero), std::vector<int>{worn});
}

TEST_F(EquipmentHeroTest, HisFlourishComesEveryFiveToTenSeconds) {
    StartWithSecondWeapon();
    Tap("Tabs/Equipment");
    std::vector<float> starts;
    std::string last;
    float t = 0.0f;
    for (; t < 31.0f; t += FRAME) {
        Run(FRAME);
        const std::string& state = equipment().player->animator->currentState();
        if (state == "idle_inv_deep" && last != state) starts.push_back(t);
        last = state;
    }
    ASSERT_GE(starts.size(), 3u);
    EXPECT_GE(starts[0], 5.0f - 0.1f);
    EXPECT_LE(starts[0], 10.0f + 0.5f);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        // Each wait starts when the last one ends: the flourish itself falls within the next wait.
        EXPECT_GE(starts[i] - starts[i - 1], 5.0f - 0.1f);
        EXPECT_LE(starts[i] - starts[i - 1], 10.0f + 0.5f);
    }
}

TEST_F(EquipmentHeroTest, TheMenusFirstLessonWaitsForTheGoldPopup) {
    settleTutorialReward = false;
    settleTutorials = false;
    Start([](ProfileContext& profile) { profile.dungeons()->runs = 1; });
    ASSERT_NE(Control("CongratulationsPopup/Window/Ok"), nullptr);
    Run(2.0f);
    EXPECT_EQ(Control("Tutorial/Button"), nullptr) << "no highlight over the popup";

    Tap("CongratulationsPopup/Window/Ok");
    Run(1.0f);
    EXPECT_EQ(Control("CongratulationsPopup/Window/Ok"), nullptr);
    ASSERT_NE(Control("Tutorial/Button"), nullptr) << "the lesson once the popup has closed";
    Tap("Tutorial/Button");
    Run(1.0f);
    EXPECT_EQ(tab(), MainMenuTab::Equipment);
}

}  // namespace
