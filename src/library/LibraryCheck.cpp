#include "library/LibraryCheck.h"

#include "library/LibraryFormat.h"
#include "library/StringHash.h"

#include <algorithm>

namespace {

using LibraryFormat::JsonPlace;
using LibraryFormat::PlaceScope;

/// An enumeration value as the document would name it.
template <typename E>
std::string NameOf(E value) {
    const auto name = EnumName(value);
    return name ? std::string(*name) : std::to_string(static_cast<std::int32_t>(value));
}

std::size_t SizeOf(const LibArray<float>& values) {
    return values ? values->size() : 0;
}

/// A float parameter used as an id, truncated as the rules truncate it.
int IdAt(const LibArray<float>& parameters, std::size_t index) {
    return engine::TruncateToInt((*parameters)[index]);
}

/// The pickups the battle asks for by id, and the type each must have.
struct ExpectedDrop {
    int id;
    DropType type;
    const char* role;
};
constexpr ExpectedDrop EXPECTED_DROPS[] = {
    {ORB_DROP_ID, DropType::GOLD, "the gold-and-experience orb"},
    {HEART_DROP_ID, DropType::HEAL, "the heart"},
    {ITEM_DROP_ID, DropType::ITEM, "the item drop"},
};

constexpr int FALLBACK_GROUP_ID = 1;
constexpr float MISSING_COEFFICIENT = 1;  // what the A/B lookup gives for a type a group lacks
constexpr int MAX_UPGRADE_COPIES = 100;   // copies of one upgrade in a run's pool: each is an entry
constexpr int MAX_LOOT_ROLLS = 100;       // item rolls a floor may ask for: each makes an item

/// Walks the library in document order and collects every error of the document with its place.
class Checker {
public:
    explicit Checker(const LibraryData& library) : _library(library) {}

    std::vector<LibraryFinding> Run() {
        Single(_library.globals, "globals", [&](const LibGlobals& globals) { Globals(globals); });
        Single(_library.player, "player", [&](const LibPlayer& player) { Player(player); });
        Single(_library.boost, "boost", [](const LibBoost&) {});
        Entries(_library.rooms, "rooms", [&](const LibRoom& room) { Room(room); });
        Entries(_library.dungeons, "dungeons", [&](const LibDungeon& dungeon) { Dungeon(dungeon); });
        Entries(_library.enemies, "enemies", [&](const LibEnemy& enemy) { Enemy(enemy); });
        Entries(_library.upgrades, "upgrades", [&](const LibUpgrade& upgrade) {
            if (upgrade.maxCount < 0 || upgrade.maxCount > MAX_UPGRADE_COPIES) {
                Report("maxCount", fmt::format("is {}; a run's pool holds from 0 to {} copies of an upgrade",
                                               upgrade.maxCount, MAX_UPGRADE_COPIES));
            }
            Entries(upgrade.modules, "modules",
                    [&](const LibUpgradeModule& module) { UpgradeModule(module); });
        });
        Entries(_library.bullets, "bullets", [&](const LibBullet& bullet) { Bullet(bullet); });
        Entries(_library.drops, "drops", [](const LibDrop&) {});
        Drops();
        Entries(_library.npcs, "npcs", [](const LibNpc&) {});
        Entries(_library.items, "items", [&](const LibItem& item) { Item(item); });
        Entries(_library.talents, "talents",
                [&](const LibTalent& talent) { LevelModules(talent.modules, talent.maxLevel); });
        Entries(_library.weapons, "weapons", [&](const LibWeapon& weapon) { Colors(weapon.colors); });
        Entries(_library.armors, "armors", [&](const LibArmor& armor) { Colors(armor.colors); });
        Entries(_library.rings, "rings", [&](const LibRing& ring) { Colors(ring.colors); });
        Entries(_library.boots, "boots", [&](const LibBoots& boots) { Colors(boots.colors); });
        Single(_library.ab, "ab", [&](const LibAb& ab) { Ab(ab); });
        Entries(_library.skus, "skus", [](const LibSku&) {});
        Entries(_library.shopItems, "shopItems", [&](const LibShopItem& offer) { ShopItem(offer); });
        Entries(_library.tutorials, "tutorials", [&](const LibTutorial& tutorial) { Tutorial(tutorial); });
        Entries(_library.fixedUpgrades, "fixedUpgrades",
                [&](const LibFixedUpgrades& choice) { FixedUpgrades(choice); });
        Single(_library.rage, "rage", [](const LibRage&) {});
        Entries(_library.colorTypes, "colorTypes", [](const LibColorType&) {});
        return std::move(_findings);
    }

private:
    // ---- Places and findings ----

    void Report(std::string reason) { _findings.push_back({_place.path(), std::move(reason)}); }

    void Report(std::string_view member, std::string reason) {
        PlaceScope scope(_place, member);
        Report(std::move(reason));
    }

    template <typename T, typename Visit>
    void Single(const std::optional<T>& record, std::string_view member, Visit visit) {
        PlaceScope scope(_place, member);
        if (!record) return Report("is missing");
        visit(*record);
    }

    /// Visits every entry of a list; a null list or entry is a finding.
    template <typename T, typename Visit>
    void Entries(const LibList<T>& list, std::string_view member, Visit visit) {
        PlaceScope scope(_place, member);
        if (!list) return Report("is null");
        for (std::size_t i = 0; i < list->size(); ++i) {
            PlaceScope entry(_place, i);
            if (!(*list)[i]) {
                Report("is null");
            } else {
                visit(*(*list)[i]);
            }
        }
    }

    /// A list that also must not be empty.
    template <typename T, typename Visit>
    void NonEmptyEntries(const LibList<T>& list, std::string_view member, std::string_view what,
                         Visit visit) {
        if (list && list->empty()) Report(member, fmt::format("is empty; {}", what));
        Entries(list, member, visit);
    }

    template <typename Type>
    void NeedParameters(const LibArray<float>& parameters, std::string_view member, Type type,
                        std::size_t count) {
        const std::size_t has = SizeOf(parameters);
        if (has < count) Report(member, fmt::format("{} needs {}, has {}", NameOf(type), count, has));
    }

    /// An id that must name a record: `found` is the lookup's answer.
    void NeedRecord(const void* found, std::string_view what, int id) {
        if (!found) Report(fmt::format("names no {} {}", what, id));
    }
    void NeedRecord(const void* found, std::string_view member, std::string_view what, int id) {
        PlaceScope scope(_place, member);
        NeedRecord(found, what, id);
    }
    /// The same for an id kept in an array member at an index.
    void NeedRecord(const void* found, std::string_view member, std::size_t index, std::string_view what,
                    int id) {
        PlaceScope scope(_place, member);
        PlaceScope entry(_place, index);
        NeedRecord(found, what, id);
    }

    /// A status effect's tick interval, at the current place.
    void NeedTick(float interval, std::string_view effect, std::string_view when = {}) {
        if (interval <= 0) Report(fmt::format("{} ticks every {} seconds{}", effect, interval, when));
    }
    void NeedTick(float interval, std::string_view member, std::string_view effect, std::string_view when) {
        PlaceScope scope(_place, member);
        NeedTick(interval, effect, when);
    }

    // ---- The records ----

    void Globals(const LibGlobals& globals) {
        NeedRecord(_library.GetRoom(globals.emptyRoom), "emptyRoom", "room", globals.emptyRoom);
    }

    void Player(const LibPlayer& player) {
        const int cap = LevelCap(player);
        const std::size_t has = player.levelExps ? player.levelExps->size() : 0;
        if (cap > 1 && has < static_cast<std::size_t>(cap)) {
            Report("levelExps",
                   fmt::format("needs an entry for every level below the cap {}, has {}", cap, has));
        }
        DefaultItem(player.defWeapon, "defWeapon", ItemType::WEAPON);
        DefaultItem(player.defArmor, "defArmor", ItemType::ARMOR);
        DefaultItem(player.defRing, "defRing", ItemType::RING);
        DefaultItem(player.defBoots, "defBoots", ItemType::BOOTS);
    }

    /// The highest level cap any A/B group puts in force.
    int LevelCap(const LibPlayer& player) const {
        if (!_library.ab) return player.maxLevel;
        int cap = 0;
        for (const LibAbGroup& group : LibEntries(_library.ab->groups)) {
            float coefficient = MISSING_COEFFICIENT;
            for (const LibAbCoef& coef : LibEntries(group.coefs)) {
                if (coef.type == ABCoefType::PLAYER_MAX_LEVEL) {
                    coefficient = coef.def;
                    break;
                }
            }
            cap = std::max(cap, std::min(player.maxLevel, engine::TruncateToInt(coefficient)));
        }
        return cap;
    }

    void DefaultItem(int id, std::string_view member, ItemType slot) {
        constexpr int NO_ITEM = -1;
        if (id == NO_ITEM) return;
        const LibItem* item = _library.GetItem(id);
        NeedRecord(item, member, "item", id);
        if (item && item->type != slot) {
            Report(member,
                   fmt::format("names item {}, a {}, not a {}", id, NameOf(item->type), NameOf(slot)));
        }
    }

    void Room(const LibRoom& room) {
        PlaceScope scope(_place, "blocks");
        if (!room.blocks) return Report("is null; a room needs its grid");
        const LibBlockGrid& grid = *room.blocks;
        const int width = engine::TruncateToInt(room.size.x);
        const int height = engine::TruncateToInt(room.size.y);
        if (width != grid.width() || height != grid.height()) {
            Report(fmt::format("is {} by {}, but size says {} by {}", grid.width(), grid.height(), width,
                               height));
        }
        int heroCells = 0;
        for (int x = 0; x < grid.width(); ++x) {
            PlaceScope column(_place, static_cast<std::size_t>(x));
            for (int y = 0; y < grid.height(); ++y) {
                PlaceScope cell(_place, static_cast<std::size_t>(y));
                const LibBlockGrid::Cell& block = grid.at(x, y);
                if (!block) {
                    Report("is null");
                    continue;
                }
                if (block->contentType == ContentType::PLAYER) ++heroCells;
                if (block->contentType == ContentType::ENEMY) {
                    NeedRecord(_library.GetEnemy(block->contentId), "contentId", "enemy", block->contentId);
                }
                if (block->contentType == ContentType::NPC) {
                    NeedRecord(_library.GetNpc(block->contentId), "contentId", "NPC", block->contentId);
                }
            }
        }
        if (heroCells != 1) Report(fmt::format("has {} hero cells; a room needs exactly one", heroCells));
    }

    void Dungeon(const LibDungeon& dungeon) {
        NonEmptyEntries(
            dungeon.floors, "floors", "a dungeon needs floors", [&](const LibDungeonFloor& floor) {
                if (floor.tutorialRoomId != NO_TUTORIAL_ROOM) {
                    NeedRecord(_library.GetRoom(floor.tutorialRoomId), "tutorialRoomId", "room",
                               floor.tutorialRoomId);
                }
                NonEmptyEntries(floor.rooms, "rooms", "a floor needs rooms", [&](const LibDungeonRoom& pool) {
                    NeedRecord(_library.GetRoom(pool.roomId), "roomId", "room", pool.roomId);
                });
            });
        const std::size_t floors = dungeon.floors ? dungeon.floors->size() : 0;
        Entries(dungeon.lootGroups, "lootGroups", [&](const LibLootGroup& group) {
            Entries(group.itemWeights, "itemWeights", [&](const LibLootItemWeight& weight) {
                NeedRecord(_library.GetItem(weight.itemId), "itemId", "item", weight.itemId);
            });
            Entries(group.floors, "floors", [&](const LibLootFloor& floor) {
                if (floor.count < 0 || floor.count > MAX_LOOT_ROLLS)
                    Report("count", fmt::format("is {}; a floor rolls from 0 to {} times", floor.count,
                                                MAX_LOOT_ROLLS));
            });
            if (group.floors && group.floors->size() < floors) {
                Report("floors", fmt::format("needs an entry for each of the dungeon's {} floors, has {}",
                                             floors, group.floors->size()));
            }
        });
    }

    void Enemy(const LibEnemy& enemy) {
        Entries(enemy.logics, "logics", [&](const LibEnemyLogic& logic) {
            const std::size_t need = static_cast<std::size_t>(ParameterCount(logic.type));
            NeedParameters(logic.parameters, "parameters", logic.type, need);
            if (SizeOf(logic.parameters) >= need) LogicIds(logic);
            PlaceScope scope(_place, "condition");
            if (!logic.condition) return Report("is null");
            const LibEnemyLogicCondition& condition = *logic.condition;
            NeedParameters(condition.parameters, "parameters", condition.type,
                           static_cast<std::size_t>(ParameterCount(condition.type)));
        });
    }

    void LogicIds(const LibEnemyLogic& logic) {
        if (logic.type == EnemyLogicType::ATTACK) {
            const int bullet = IdAt(logic.parameters, ATTACK_BULLET_PARAMETER);
            NeedRecord(_library.GetBullet(bullet), "parameters", ATTACK_BULLET_PARAMETER, "bullet", bullet);
        }
        if (logic.type == EnemyLogicType::SPAWN) {
            const int enemy = IdAt(logic.parameters, SPAWN_ENEMY_PARAMETER);
            NeedRecord(_library.GetEnemy(enemy), "parameters", SPAWN_ENEMY_PARAMETER, "enemy", enemy);
        }
    }

    /// The logics whose stat holds a tick interval, and which value carries it.
    static std::optional<int> TickValue(UpgradeLogicType logic) {
        switch (logic) {
            case UpgradeLogicType::POISON:
            case UpgradeLogicType::FIRE:
                return 2;  // duration, interval, share of the attack
            case UpgradeLogicType::ATTACK_AURA:
                return 1;  // interval, attack coefficient, radius
            default:
                return std::nullopt;
        }
    }

    void UpgradeModule(const LibUpgradeModule& module) {
        if (module.type != UpgradeType::LOGIC) return;
        const auto tick = TickValue(module.logicType);
        if (!tick) return;
        const float values[] = {module.value1, module.value2, module.value3};
        NeedTick(values[*tick - 1], fmt::format("value{}", *tick), NameOf(module.logicType), {});
    }

    /// Talent and colour modules act at every level from 1 to maxLevel.
    void LevelModules(const LibList<LibUpgradeLevelModule>& modules, int maxLevel) {
        Entries(modules, "modules", [&](const LibUpgradeLevelModule& module) {
            if (module.type != UpgradeType::LOGIC) return;
            const auto tick = TickValue(module.logicType);
            if (!tick) return;
            const float start[] = {module.startValue1, module.startValue2, module.startValue3};
            const float growth[] = {module.levelValue1, module.levelValue2, module.levelValue3};
            // The interval changes by the same step each level, so it is smallest at level 1 or
            // at the top level; the levels between need no look.
            for (const int level : {1, std::max(1, maxLevel)}) {
                const float interval = start[*tick - 1] + growth[*tick - 1] * static_cast<float>(level - 1);
                if (interval <= 0) {
                    return NeedTick(interval, fmt::format("startValue{}", *tick), NameOf(module.logicType),
                                    fmt::format(" at level {}", level));
                }
            }
        });
    }

    void Colors(const LibList<LibColor>& colors) {
        Entries(colors, "colors",
                [&](const LibColor& color) { LevelModules(color.modules, color.maxLevel); });
    }

    void Bullet(const LibBullet& bullet) {
        if (bullet.effectType == BulletEffectType::NONE) return;
        NeedParameters(bullet.effectParameters, "effectParameters", bullet.effectType,
                       BULLET_EFFECT_PARAMETERS);
        if (SizeOf(bullet.effectParameters) > BULLET_EFFECT_INTERVAL) {
            PlaceScope scope(_place, "effectParameters");
            PlaceScope entry(_place, BULLET_EFFECT_INTERVAL);
            NeedTick((*bullet.effectParameters)[BULLET_EFFECT_INTERVAL], NameOf(bullet.effectType));
        }
    }

    void Drops() {
        PlaceScope scope(_place, "drops");
        for (const ExpectedDrop& expected : EXPECTED_DROPS) {
            const LibDrop* drop = _library.GetDrop(expected.id);
            if (!drop) {
                Report(fmt::format("has no drop {} ({})", expected.id, expected.role));
            } else if (drop->type != expected.type) {
                Report(fmt::format("drop {} ({}) is {}, not {}", expected.id, expected.role,
                                   NameOf(drop->type), NameOf(expected.type)));
            }
        }
    }

    void Item(const LibItem& item) {
        if (!item.Equipable()) return;
        const void* content = nullptr;
        switch (item.type) {
            case ItemType::WEAPON:
                content = _library.GetWeapon(item.contentId);
                break;
            case ItemType::ARMOR:
                content = _library.GetArmor(item.contentId);
                break;
            case ItemType::RING:
                content = _library.GetRing(item.contentId);
                break;
            default:
                content = _library.GetBoots(item.contentId);
                break;
        }
        NeedRecord(content, "contentId", fmt::format("{} content", NameOf(item.type)), item.contentId);
        const LibItem* scroll = _library.GetItem(item.scrollId);
        NeedRecord(scroll, "scrollId", "item", item.scrollId);
        if (scroll && scroll->type != ItemType::SCROLL) {
            Report("scrollId",
                   fmt::format("names item {}, a {}, not a SCROLL", item.scrollId, NameOf(scroll->type)));
        }
        Entries(item.levelCosts, "levelCosts", [](const LibItemLevelCost&) {});
        const std::size_t need = static_cast<std::size_t>(std::max(1, HighestColorLevel(item)));
        if (item.levelCosts && item.levelCosts->size() < need) {
            Report("levelCosts",
                   fmt::format("needs {} prices (the base price and one per level below the cap), has {}",
                               need, item.levelCosts->size()));
        }
    }

    /// The highest colour cap of an item's content record; 0 when it names none.
    int HighestColorLevel(const LibItem& item) const {
        const LibList<LibColor>* colors = nullptr;
        switch (item.type) {
            case ItemType::WEAPON:
                if (const LibWeapon* weapon = _library.GetWeapon(item.contentId)) colors = &weapon->colors;
                break;
            case ItemType::ARMOR:
                if (const LibArmor* armor = _library.GetArmor(item.contentId)) colors = &armor->colors;
                break;
            case ItemType::RING:
                if (const LibRing* ring = _library.GetRing(item.contentId)) colors = &ring->colors;
                break;
            default:
                if (const LibBoots* boots = _library.GetBoots(item.contentId)) colors = &boots->colors;
                break;
        }
        int highest = 0;
        if (colors) {
            for (const LibColor& color : LibEntries(*colors)) highest = std::max(highest, color.maxLevel);
        }
        return highest;
    }

    void Ab(const LibAb& ab) {
        Entries(ab.groups, "groups", [&](const LibAbGroup& group) {
            Entries(group.coefs, "coefs", [&](const LibAbCoef& coef) { AbCoef(coef); });
        });
        if (!ab.groups) return;
        PlaceScope scope(_place, "groups");
        const LibAbGroup* fallback = _library.GetAbGroup(FALLBACK_GROUP_ID);
        if (!fallback) return Report(fmt::format("has no group {}, the fallback group", FALLBACK_GROUP_ID));
        const bool hasDungeons = std::ranges::any_of(LibEntries(fallback->coefs), [](const LibAbCoef& coef) {
            return coef.type == ABCoefType::DUNGEONS;
        });
        if (!hasDungeons) Report(fmt::format("group {} has no DUNGEONS coefficient", FALLBACK_GROUP_ID));
    }

    void AbCoef(const LibAbCoef& coef) {
        if (coef.type == ABCoefType::DUNGEONS) {
            const std::size_t pages = static_cast<std::size_t>(std::max(0, coef.count));
            if (SizeOf(coef.values) < pages) {
                Report("values", fmt::format("DUNGEONS needs a dungeon id for each of its {} pages, has {}",
                                             pages, SizeOf(coef.values)));
            }
            for (std::size_t i = 0; i < SizeOf(coef.values); ++i) {
                const int id = IdAt(coef.values, i);
                NeedRecord(_library.GetDungeon(id), "values", i, "dungeon", id);
            }
        }
        if (coef.type == ABCoefType::TUTORIAL_DUNGEON) {
            const int id = engine::TruncateToInt(coef.def);
            NeedRecord(_library.GetDungeon(id), "def", "dungeon", id);
        }
    }

    void ShopItem(const LibShopItem& offer) {
        constexpr int NO_PRODUCT = -1;
        constexpr std::size_t START_PACK_ITEM = 1;
        const bool sold = offer.type == ShopItemType::GOLD_PACK || offer.type == ShopItemType::START_PACK;
        if (offer.skuId != NO_PRODUCT) {
            NeedRecord(_library.GetSku(offer.skuId), "skuId", "product", offer.skuId);
        } else if (sold && offer.active && offer.count > 0) {
            // A shown pack asks the store for its product's price.
            Report("skuId", fmt::format("is -1, but a shown {} needs its product", NameOf(offer.type)));
        }
        const std::size_t need = static_cast<std::size_t>(ParameterCount(offer.type));
        NeedParameters(offer.parameters, "parameters", offer.type, need);
        if (offer.type == ShopItemType::START_PACK && SizeOf(offer.parameters) >= need) {
            const int item = IdAt(offer.parameters, START_PACK_ITEM);
            NeedRecord(_library.GetItem(item), "parameters", START_PACK_ITEM, "item", item);
        }
    }

    void Tutorial(const LibTutorial& tutorial) {
        Entries(tutorial.steps, "steps", [&](const LibTutorialStep& step) { TutorialStep(step); });
        RequiredCondition(tutorial.condition, "condition");
        RequiredCondition(tutorial.skipCondition, "skipCondition");
    }

    void TutorialStep(const LibTutorialStep& step) {
        const auto needArray = [&](std::size_t has, std::string_view member, std::size_t count) {
            if (has < count)
                Report(member, fmt::format("{} needs {}, has {}", NameOf(step.type), count, has));
        };
        const auto needLoot = [&] {
            if (!step.lootList)
                return Report("lootList", fmt::format("is null; {} gives its items", NameOf(step.type)));
            Entries(step.lootList, "lootList", [&](const LibLoot& loot) {
                NeedRecord(_library.GetItem(loot.itemId), "itemId", "item", loot.itemId);
            });
        };
        switch (step.type) {
            case TutorialStepType::HIGHLIGHT: {
                const std::size_t has = step.stringParameters ? step.stringParameters->size() : 0;
                needArray(has, "stringParameters", 1);
                if (has > 0 && !step.stringParameters->front())
                    Report("stringParameters", "the control path is null");
                break;
            }
            case TutorialStepType::GIVE_GOLD:
            case TutorialStepType::GIVE_FREE_REVIVE:
            case TutorialStepType::TIME_PAUSE:
                needArray(SizeOf(step.parameters), "parameters", 1);
                break;
            case TutorialStepType::REWARD_POPUP:
                needArray(step.intParameters ? step.intParameters->size() : 0, "intParameters", 2);
                needArray(SizeOf(step.parameters), "parameters", 1);
                needLoot();
                break;
            case TutorialStepType::GIVE_LOOT:
                needLoot();
                break;
        }
        RequiredCondition(step.condition, "condition");
        RequiredCondition(step.skipCondition, "skipCondition");
    }

    void RequiredCondition(const std::optional<LibCondition>& condition, std::string_view member) {
        PlaceScope scope(_place, member);
        if (!condition) return Report("is missing; tutorials and their steps need both conditions");
        Condition(*condition);
    }

    void Condition(const LibCondition& condition) {
        NeedParameters(condition.parameters, "parameters", condition.type,
                       static_cast<std::size_t>(::ParameterCount(condition.type)));
        if (condition.type == ConditionType::LOGIC_OR || condition.type == ConditionType::LOGIC_AND) {
            Entries(condition.conditions, "conditions", [&](const LibCondition& inner) { Condition(inner); });
        }
        if (condition.type == ConditionType::TUTORIAL_COMPLETED && SizeOf(condition.parameters) > 0) {
            const int id = IdAt(condition.parameters, 0);
            NeedRecord(_library.GetTutorial(id), "parameters", 0, "tutorial", id);
        }
    }

    void FixedUpgrades(const LibFixedUpgrades& choice) {
        PlaceScope scope(_place, "upgrades");
        if (!choice.upgrades) return Report("is null");
        for (std::size_t i = 0; i < choice.upgrades->size(); ++i) {
            const int id = (*choice.upgrades)[i];
            PlaceScope entry(_place, i);
            NeedRecord(_library.GetUpgrade(id), "upgrade", id);
        }
    }

    const LibraryData& _library;
    JsonPlace _place;
    std::vector<LibraryFinding> _findings;
};

}  // namespace

std::string LibraryFinding::ToString() const {
    return place + ": " + reason;
}

std::vector<LibraryFinding> CheckLibrary(const LibraryData& library) {
    return Checker(library).Run();
}

std::vector<LibraryFinding> CheckLocalization(const LibLocalization& table) {
    std::vector<LibraryFinding> findings;
    JsonPlace place;
    PlaceScope list(place, "strs");
    if (!table.strs) return {{place.path(), "is null"}};
    for (std::size_t i = 0; i < table.strs->size(); ++i) {
        PlaceScope entry(place, i);
        const std::optional<LibLocalizationStr>& str = (*table.strs)[i];
        if (!str) {
            findings.push_back({place.path(), "is null"});
        } else if (str->key && StringHash(*str->key) != str->hash) {
            PlaceScope hash(place, "hash");
            findings.push_back({place.path(), fmt::format("is {}, but the key \"{}\" hashes to {}", str->hash,
                                                          *str->key, StringHash(*str->key))});
        } else if (FindFirst(table.strs, &LibLocalizationStr::hash, str->hash) != &*str) {
            findings.push_back(
                {place.path(),
                 fmt::format("has the hash {} of an earlier entry, so it is never found", str->hash)});
        }
    }
    return findings;
}
