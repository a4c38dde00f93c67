// The equipment tab with a bag of 500 items: opening it (sorting the bag, building every cell and
// the frame that lays them out) and a frame of scrolling through it. Drawing is left out: the
// world runs without a window.

#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "library/LibraryData.h"
#include "library/LocalizationRecords.h"
#include "library/StringHash.h"
#include "profile/items/ProfileExtensions.h"
#include "profile/save/SaveExtensions.h"
#include "ui/equipment/EquipmentMenuUI.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Also the item count of the opening benchmark, whose rate is therefore items per second.
constexpr int ITEMS = 500;
constexpr int KINDS = 20;  // item kinds across the four slots, so the sort has work to do
constexpr float FRAME = 1.0f / 60.0f;

// Builds the smallest library the tab can be filled from: one weapon, armor, ring and pair of
// boots, each with id 1, shared by all the item kinds.
std::shared_ptr<LibraryData> Library() {
    auto ld = std::make_shared<LibraryData>();
    ld->globals.emplace();
    ld->player.emplace();
    ld->player->attack = 10;
    ld->player->health = 100;
    ld->player->defWeapon = 1;
    ld->player->defArmor = ld->player->defRing = ld->player->defBoots = -1;
    LibWeapon weapon;
    weapon.id = 1;
    LibArmor armor;
    armor.id = 1;
    LibRing ring;
    ring.id = 1;
    LibBoots boots;
    boots.id = 1;
    // The color lists must exist before the loop below pushes into them.
    for (LibList<LibColor>* colors : {&weapon.colors, &armor.colors, &ring.colors, &boots.colors})
        colors->emplace();
    for (ColorType color :
         {ColorType::WHITE, ColorType::GREEN, ColorType::BLUE, ColorType::PURPLE, ColorType::YELLOW}) {
        weapon.colors->push_back(LibColor{color, 10, {}});
        armor.colors->push_back(LibColor{color, 10, {}});
        ring.colors->push_back(LibColor{color, 10, {}});
        boots.colors->push_back(LibColor{color, 10, {}});
        ld->colorTypes->push_back(LibColorType{color, StringHash("frame"), 0});
    }
    // The gear is copied into the library here, so its colors have to be complete by now.
    ld->weapons->push_back(weapon);
    ld->armors->push_back(armor);
    ld->rings->push_back(ring);
    ld->boots->push_back(boots);
    for (int kind = 0; kind < KINDS; ++kind) {
        LibItem item;
        item.id = kind + 1;
        // The kinds take the four types in turn, five kinds to each: kinds 0, 4, 8, 12 and 16
        // share one.
        item.type = static_cast<ItemType>(kind % 4);
        // Holds for every type, since each of the four gear lists has an entry with id 1.
        item.contentId = 1;
        // Names the scroll added after the loop; 100 lies clear of the kinds' ids, 1 to 20.
        item.scrollId = 100;
        item.levelCosts.emplace();
        for (int level = 0; level < 10; ++level) item.levelCosts->push_back(LibItemLevelCost{10 * level, 1});
        ld->items->push_back(item);
    }
    LibItem scroll;
    scroll.id = 100;
    scroll.type = ItemType::SCROLL;
    ld->items->push_back(scroll);
    return ld;
}

// The tab in a world of its own. It replaces the shared contexts and uses a fixed folder, so only
// one may be alive at a time; each benchmark builds its own and drops it at the end.
struct EquipmentScreen {
    engine::ManualClock clock{0};
    engine::Random random{1};
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "cinderdeep-bench-equipment";
    std::unique_ptr<engine::World> world;
    EquipmentMenuUI* tab = nullptr;
    engine::ScrollView* scroll = nullptr;

    EquipmentScreen() {
        std::filesystem::create_directories(folder);
        // Fresh contexts, so that the second benchmark does not add its 500 items to the bag of
        // the first. The reference below must be taken after this swap.
        Contexts::sharedInstance(std::make_unique<Contexts>());
        Contexts& contexts = Contexts::sharedInstance();
        std::shared_ptr<LibraryData> library = Library();
        contexts.global().SetLibrary(std::shared_ptr<const LibraryData>(library));
        contexts.global().SetLocalization(std::make_shared<LibLocalization>());
        contexts.global().SetBadgeRefresh(BadgeRefreshType::NONE);
        contexts.profile().SetSaveEnabled(0);
        SaveFile file(folder / "none");  // no file there: a new player's profile
        SaveExtensions::Load(contexts.profile(), *library, file, clock);
        for (int i = 0; i < ITEMS; ++i) {
            // 7 and 20 share no factor, so the ids run 1, 8, 15, 2 and so on through all 20 kinds,
            // 25 items each, and arrive unsorted. The color repeats every 5 items and the kind
            // every 20, so a kind keeps one color throughout.
            ProfileExtensions::AddItem(
                contexts.profile(), *library->GetItem(1 + (i * 7) % KINDS), 1,
                [i](ItemProfile& item) { item.color = static_cast<ColorType>(i % 5); });
        }

        world = std::make_unique<engine::World>(engine::WorldContext{clock, random, nullptr, folder});
        world->LoadBootScene("Boot");
        engine::Ui::Of(*world).Screen({540, 960}, {0, 0, 540, 960});
        engine::GameObject& canvas = engine::CreateCanvas(world->bootScene(), "Menu").gameObject();
        engine::GameObject& page = engine::CreateElement(canvas, "Equipment").gameObject();
        // The cast is unchecked: the page builder has to return an EquipmentMenuUI.
        tab = &static_cast<EquipmentMenuUI&>(BuildEquipmentPage(page));
        // Found by name, so the name must stay the one the page gives its scroll view.
        scroll = page.FindDescendant("BagView")->Get<engine::ScrollView>();
        tab->Init(contexts);
        // One frame here keeps the first layout out of the timings.
        world->RunFrame(FRAME);
    }
    // The world goes first, while its clock and random still exist and before its folder is
    // removed. The error code overload reports a failed removal without throwing, which a
    // destructor must not do.
    ~EquipmentScreen() {
        world.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

// Calls Init again on the same tab, so each pass pays for replacing a full bag and not just for
// filling an empty one.
void EquipmentTabOpensWithABagOf500Items(benchmark::State& state) {
    EquipmentScreen screen;
    for (auto _ : state) {
        screen.tab->Init(Contexts::sharedInstance());
        screen.world->RunFrame(FRAME);  // last opening's cells go, the new ones are laid out
    }
    state.SetItemsProcessed(state.iterations() * ITEMS);
}
BENCHMARK(EquipmentTabOpensWithABagOf500Items)->Unit(benchmark::kMillisecond);

void EquipmentTabScrollFrameWithABagOf500Items(benchmark::State& state) {
    EquipmentScreen screen;
    float y = 0.0f;
    for (auto _ : state) {
        // The offset runs 40, 80 and on to 6040, the first value past 6000, then restarts from 0,
        // so the view keeps moving however many frames are run.
        y = y > 6000.0f ? 0.0f : y + 40.0f;  // a steady flick down the bag
        screen.scroll->ScrollTo({0.0f, -y}, false);
        screen.world->RunFrame(FRAME);
    }
}
BENCHMARK(EquipmentTabScrollFrameWithABagOf500Items)->Unit(benchmark::kMicrosecond);

}  // namespace
