/*
 * Boots a menu world over a scratch data folder and drives it by frames and button clicks. The
 * constructor fills in the small library, and Boot then loads the profile into new shared Contexts
 * and makes a world with one canvas. Restart takes the same path, so the folder, library, clock
 * and random generator carry over while everything else is made again. Pointers that a test took
 * to screens, the canvas or profile items belong to the earlier boot after that.
 */
#include "ui/ItemScreenFixture.h"

#include "ecs/state/GlobalEventSystems.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"
#include "library/LocalizationRecords.h"
#include "library/StringHash.h"
#include "profile/save/SaveFile.h"
#include "support/ScratchFolder.h"
#include "widgets/TransformExtensions.h"

#include <cmath>

namespace menu_testing {
namespace {

// Each entry carries the hash of its key. The constructor stores the same hash as a description,
// so StringHash("str_item_desc") on an item corresponds to "An item." here.
std::shared_ptr<const LibLocalization> Texts() {
    auto table = std::make_shared<LibLocalization>();
    for (auto [key, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"str_lv", "Lv. {0}"},
             {"str_level", "Level {0}"},
             {"str_talent_lock_text", " Unlocks at talent level {0}."},
             {"str_attack_stat", "Attack"},
             {"str_max_health_stat", "Health"},
             {"str_item_desc", "An item."},
             {"str_talent_desc", "A talent."},
         })
        table->strs->push_back(LibLocalizationStr{key, StringHash(key), text});
    return table;
}

}  // namespace

// All changes to the library come before Boot, because loading the profile already uses it and the
// contexts receive it as const.
ItemScreenTest::ItemScreenTest() {
    folder = testing_support::MakeScratchFolder("cinderdeep-menu");
    library->globals->equipmentRunUnlock = 1;
    library->globals->talentsRunUnlock = 2;
    library->player->attack = 10;
    library->player->health = 100;
    for (auto [color, frame] :
         std::initializer_list<std::pair<ColorType, const char*>>{{ColorType::WHITE, "frame_white"},
                                                                  {ColorType::GREEN, "frame_green"},
                                                                  {ColorType::BLUE, "frame_blue"},
                                                                  {ColorType::PURPLE, "frame_purple"},
                                                                  {ColorType::YELLOW, "frame_yellow"}})
        library->colorTypes->push_back(LibColorType{color, StringHash(frame), 0});
    for (std::optional<LibItem>& item : *library->items) item->description = StringHash("str_item_desc");
    for (std::optional<LibTalent>& talent : *library->talents)
        talent->description = StringHash("str_talent_desc");
    Boot();
}

ItemScreenTest::~ItemScreenTest() {
    // The world goes first, while the folder, clock and random generator it was given still exist.
    world.reset();
    // With an error code a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void ItemScreenTest::Boot() {
    // The screens and event systems of the last process go before its contexts.
    world.reset();
    _events.reset();
    Contexts::sharedInstance(std::make_unique<Contexts>());
    global().SetLibrary(std::shared_ptr<const LibraryData>(library));
    global().SetLocalization(Texts());
    global().SetBadgeRefresh(BadgeRefreshType::NONE);
    profile().SetSaveEnabled(0);
    // This SaveFile serves the load only and ends with Boot; a test that saves brings its own on
    // the same folder.
    SaveFile file(folder);
    SaveExtensions::Load(profile(), *library, file, clock);
    _events = std::make_unique<GlobalEventSystems>(contexts());

    world = std::make_unique<engine::World>(engine::WorldContext{clock, random, nullptr, folder});
    world->LoadBootScene("Boot");
    engine::Ui::Of(*world).Screen({540, 960}, {0, 0, 540, 960});
    // A new canvas on each boot, so pages have to be built again after a Restart.
    canvas = &engine::CreateCanvas(world->bootScene(), "Menu").gameObject();
}

void ItemScreenTest::Restart() {
    Boot();
}

void ItemScreenTest::Run(float seconds) {
    // Rounds to the nearest whole frame: 1 second gives 60 frames and 0.1 gives 6. Plain
    // truncation could lose a frame to float error. Less than half a frame runs nothing.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / FRAME)); ++i) world->RunFrame(FRAME);
}

void ItemScreenTest::DeliverEvents() {
    // Runs before the reset below, so the handlers still see which refresh was asked for.
    _events->Execute();
    global().badgeRefresh()->value = BadgeRefreshType::NONE;  // as the frame's clean-up leaves it
}

// A null root searches the whole world. A failed ASSERT leaves only this function, so the calling
// test records the failure and carries on.
void ItemScreenTest::TapAt(engine::GameObject* root, std::string_view path) {
    engine::GameObject* found = TransformExtensions::FindChildByPath(*world, root, path);
    ASSERT_NE(found, nullptr) << path;
    ASSERT_TRUE(found->activeInHierarchy()) << path;
    engine::Button* button = found->Get<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    button->Click();
}

// A missing object and an inactive one both give false, without failing the test.
bool ItemScreenTest::Shown(engine::GameObject& root, std::string_view path) {
    engine::GameObject* found = TransformExtensions::FindChildByPath(*world, &root, path);
    return found != nullptr && found->activeInHierarchy();
}

std::shared_ptr<ItemProfile> ItemScreenTest::Add(int libId, int level, ColorType color, int count) {
    auto item = std::make_shared<ItemProfile>(ItemProfile{&Lib(libId), level, color, count});
    // Appended as it is: no merging with a stack, no sorting and no notice to open screens. The
    // caller shares the object with the bag, so tests can change it later or look for it by
    // pointer.
    bag().push_back(item);
    return item;
}

std::shared_ptr<ItemProfile> ItemScreenTest::Find(int libId) {
    // Goes by the bag's current order, so sorting can change which of several equal items is
    // found. Null entries are skipped, and no match gives null.
    for (const std::shared_ptr<ItemProfile>& item : bag())
        if (item && item->lib->id == libId) return item;
    return nullptr;
}

}  // namespace menu_testing
