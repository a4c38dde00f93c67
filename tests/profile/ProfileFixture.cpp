/*
 * Builds the small content library the profile tests play against, turns bytes into hex text and
 * back, and runs a profile over a save file in a scratch folder. The constructor only prepares the
 * folder, save file, log capture and contexts; a test then calls Start to load, so it can place a
 * file or alter the library beforehand. Restart replaces the contexts and the save file object but
 * keeps folder, library, clock and log, so profile state survives only through the file.
 */
#include "ProfileFixture.h"

#include "support/ScratchFolder.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace profile_testing {

namespace {

LibList<LibColor> AllColors() {
    return List<LibColor>({{ColorType::WHITE, 10, {}},
                           {ColorType::GREEN, 12, {}},
                           {ColorType::BLUE, 15, {}},
                           {ColorType::PURPLE, 18, {}},
                           {ColorType::YELLOW, 20, {}}});
}

/// The content record 1 of an item kind, with every colour.
template <typename T>
LibList<T> Content() {
    // The id must stay 1, since Item gives every item contentId 1 and this is the only record in
    // the list.
    T content;
    content.id = 1;
    content.colors = AllColors();
    return List<T>({content});
}

/// The base price (100 gold, 2 scrolls), then 50/1 and 70/2, then 10 x level gold.
LibList<LibItemLevelCost> Prices() {
    std::vector<LibItemLevelCost> costs = {{100, 2}, {50, 1}, {70, 2}};
    // Continues at index 3 with 30 gold and ends at index 19 with 190, which makes twenty entries;
    // none of these needs scrolls.
    for (int level = 3; level < 20; ++level) costs.push_back({10 * level, 0});
    return List(costs);
}

LibItem Item(int id, const char* name, ItemType type, int scroll) {
    LibItem item;
    item.id = id;
    item.name = name;
    item.type = type;
    item.contentId = 1;
    item.scrollId = scroll;
    item.levelCosts = Prices();
    return item;
}

LibShopItem Offer(int id, ShopItemType type, int sku, int count, std::vector<float> parameters,
                  bool active = true) {
    LibShopItem offer;
    offer.id = id;
    offer.type = type;
    offer.skuId = sku;
    offer.count = count;
    offer.active = active;
    offer.parameters = std::move(parameters);
    return offer;
}

LibAbGroup Group(int id, int dungeons) {
    LibAbCoef list;
    list.type = ABCoefType::DUNGEONS;
    list.count = dungeons;
    list.def = 100;
    // The list starts out absent and must be emplaced before push_back. With 5 dungeons the values
    // are 100 to 104, matching the dungeon ids MakeLibrary hands out from 100.
    list.values.emplace();
    for (int i = 0; i < dungeons; ++i) list.values->push_back(static_cast<float>(100 + i));
    LibAbGroup group;
    group.id = id;
    group.active = true;
    group.coefs = List<LibAbCoef>({list});
    return group;
}

}  // namespace

std::shared_ptr<LibraryData> MakeLibrary() {
    // The result is not const, so a test can append items or talents between a save and a restart.
    auto ld = std::make_shared<LibraryData>();
    ld->globals.emplace();
    ld->globals->startGold = 100;
    ld->globals->startFreeRevive = 1;
    ld->globals->startEnergy = 5;
    ld->globals->maxEnergy = 5;
    ld->globals->energyRestoreSeconds = 600;
    ld->globals->energyPlayCost = 5;
    ld->globals->salvageCoef = 0.5f;
    ld->player.emplace();
    ld->player->defWeapon = SWORD;
    ld->player->defArmor = ARMOR;
    // -1 stands for no default: a new player gets no ring in the bag and an empty ring slot.
    ld->player->defRing = -1;
    ld->player->defBoots = BOOTS;
    ld->items = List<LibItem>(
        {Item(SWORD, "Sword", ItemType::WEAPON, SWORD_SCROLL),
         Item(AXE, "Axe", ItemType::WEAPON, SWORD_SCROLL), Item(ARMOR, "Armor", ItemType::ARMOR, GEAR_SCROLL),
         Item(RING, "Ring", ItemType::RING, GEAR_SCROLL), Item(BOOTS, "Boots", ItemType::BOOTS, GEAR_SCROLL),
         Item(SWORD_SCROLL, "Sword scroll", ItemType::SCROLL, SWORD_SCROLL),
         Item(GEAR_SCROLL, "Gear scroll", ItemType::SCROLL, GEAR_SCROLL)});
    ld->weapons = Content<LibWeapon>();
    ld->armors = Content<LibArmor>();
    ld->rings = Content<LibRing>();
    ld->boots = Content<LibBoots>();

    LibTalent power;
    power.id = POWER;
    power.name = "Power";
    power.unlockLevel = 1;
    power.levelCost = 50;
    power.maxLevel = 12;
    LibTalent guard;
    guard.id = GUARD;
    guard.name = "Guard";
    guard.unlockLevel = 5;
    guard.levelCost = 30;
    guard.maxLevel = 10;
    ld->talents = List<LibTalent>({power, guard});

    ld->ab.emplace();
    // Group 1 lists five of the seven dungeons made below, TEST_GROUP lists all seven.
    ld->ab->groups = List<LibAbGroup>({Group(1, 5), Group(TEST_GROUP, 7)});
    std::vector<LibDungeon> dungeons;
    for (int i = 0; i < 7; ++i) {
        LibDungeon dungeon;
        dungeon.id = 100 + i;
        // FLOORS in parentheses is a count, giving three default floors per dungeon.
        dungeon.floors = List<LibDungeonFloor>(std::vector<LibDungeonFloor>(FLOORS));
        dungeons.push_back(dungeon);
    }
    ld->dungeons = List(dungeons);
    LibUpgrade upgrade;
    upgrade.id = 500;
    ld->upgrades = List<LibUpgrade>({upgrade});
    ld->fixedUpgrades = List<LibFixedUpgrades>({LibFixedUpgrades{}, LibFixedUpgrades{}});

    LibSku gold;
    gold.id = GOLD_SKU;
    gold.gameId = "gold_small";
    LibSku start;
    start.id = START_SKU;
    start.gameId = "starter";
    ld->skus = List<LibSku>({gold, start});
    // HIDDEN_REWARD is the one inactive offer. It still counts in shopItems, and a loaded shop is
    // expected to hold a state for all four.
    ld->shopItems = List<LibShopItem>({
        Offer(GOLD_PACK, ShopItemType::GOLD_PACK, GOLD_SKU, 99, {500}),
        Offer(START_PACK, ShopItemType::START_PACK, START_SKU, 1,
              {1000, SWORD, 2, static_cast<float>(ColorType::BLUE)}),
        Offer(TIME_REWARD, ShopItemType::TIME_REWARD, -1, 1, {2, 50, 300, 600, 1200, 2400}),
        Offer(HIDDEN_REWARD, ShopItemType::TIME_REWARD, -1, 1, {2, 50, 60, 60, 60, 60}, false),
    });
    return ld;
}

std::string Hex(std::string_view bytes) {
    std::string text;
    // The loop variable is unsigned because a signed char would turn 0x94 into a negative number
    // and print it with a minus sign.
    for (unsigned char byte : bytes) text += fmt::format("{}{:02x}", text.empty() ? "" : " ", byte);
    return text;
}

std::string Bytes(std::string_view hex) {
    std::string bytes;
    // Splits on whitespace, so a trailing blank does no harm, but pairs must be separated: "940c"
    // would become the single byte 0c. Text that is not hex makes std::stoi throw.
    std::istringstream in{std::string(hex)};
    std::string pair;
    while (in >> pair) bytes.push_back(static_cast<char>(std::stoi(pair, nullptr, 16)));
    return bytes;
}

ProfileTest::ProfileTest() {
    folder = testing_support::MakeScratchFolder("cinderdeep-profile");
    saveFile = std::make_unique<SaveFile>(folder);
    // The sink captures this and appends to log, so it must not outlive the fixture. Setting it
    // before the contexts exist also catches lines logged while they are created.
    _previousSink =
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    _contexts = std::make_unique<Contexts>();
}

ProfileTest::~ProfileTest() {
    // Restored before the members are destroyed, or a later log line would write into a dead
    // vector.
    engine::Log::SetSink(_previousSink);
    std::error_code ignored;
    // A folder left without write permission could not be emptied, so the owner's rights come back
    // first. The error_code overloads keep filesystem errors from being thrown out of the
    // destructor.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(folder, ignored);
}

void ProfileTest::Start() {
    global().SetLibrary(std::shared_ptr<const LibraryData>(library));
    // Reads the opposite of its name: 0 lets SaveExtensions::Save write, 1 makes it return false.
    profile().SetSaveEnabled(0);
    SaveExtensions::Load(profile(), *library, *saveFile, clock);
}

void ProfileTest::Restart() {
    // Destroys the old contexts, so references taken earlier from profile(), bag() or Talent()
    // dangle afterwards and must be fetched again.
    _contexts = std::make_unique<Contexts>();
    saveFile = std::make_unique<SaveFile>(folder);
    Start();
}

std::string ProfileTest::FileBytes() const {
    std::ifstream in(saveFile->path(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void ProfileTest::WriteFile(std::string_view bytes) const {
    // Goes straight to the path, past SaveFile, so any bytes can be planted. Truncating leaves no
    // tail of a longer old file.
    std::ofstream out(saveFile->path(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> ProfileTest::FolderFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // Directory iteration has no fixed order, so sorting makes the result comparable.
    std::sort(names.begin(), names.end());
    return names;
}

bool ProfileTest::Logged(std::string_view part) const {
    return std::ranges::any_of(log,
                               [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

std::shared_ptr<ItemProfile> ProfileTest::BagItem(int libId, int nth) {
    // nth drops only on a matching id, because && stops early otherwise. With nth 1 the first
    // match compares 1 with 0 and is passed over, and the second is returned.
    for (const auto& item : bag())
        if (item->lib && item->lib->id == libId && nth-- == 0) return item;
    return nullptr;
}

TalentProfile& ProfileTest::Talent(int libId) {
    // Returns a reference into the profile's own list, so assigning to its level changes the
    // profile.
    for (TalentProfile& talent : profile().talents()->value)
        if (talent.lib->id == libId) return talent;
    throw std::runtime_error("no such talent");
}

}  // namespace profile_testing
