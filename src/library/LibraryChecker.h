#pragma once
/// The walk behind CheckLibrary, kept apart from its entry points: one class that visits the
/// library in document order, with its record checks defined by area in LibraryCheck*.cpp.
/// Only the library's own check includes it.

#include "library/LibraryCheck.h"
#include "library/LibraryFormat.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace library_check {

using LibraryFormat::JsonPlace;
using LibraryFormat::PlaceScope;

/// An enumeration value as the document would name it.
template <typename E>
std::string NameOf(E value) {
    const auto name = EnumName(value);
    return name ? std::string(*name) : std::to_string(static_cast<std::int32_t>(value));
}

inline std::size_t SizeOf(const LibArray<float>& values) {
    return values ? values->size() : 0;
}

/// A float parameter used as an id, truncated as the rules truncate it.
inline int IdAt(const LibArray<float>& parameters, std::size_t index) {
    return engine::TruncateToInt((*parameters)[index]);
}

/// Walks the library in document order and collects every error of the document with its place.
class Checker {
public:
    explicit Checker(const LibraryData& library) : _library(library) {}

    std::vector<LibraryFinding> Run();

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

    // ---- The battle: rooms, dungeons, enemies, shots, drops, a run's upgrades (LibraryCheckBattle.cpp) ----

    void Globals(const LibGlobals& globals);
    void Room(const LibRoom& room);
    void Dungeon(const LibDungeon& dungeon);
    void Enemy(const LibEnemy& enemy);
    void LogicIds(const LibEnemyLogic& logic);
    void Bullet(const LibBullet& bullet);
    void Drops();
    void Upgrade(const LibUpgrade& upgrade);
    void UpgradeModule(const LibUpgradeModule& module);
    void FixedUpgrades(const LibFixedUpgrades& choice);

    // ---- The hero and his gear: levels, default items, items, colours, talents (LibraryCheckGear.cpp) ----

    void Player(const LibPlayer& player);
    int LevelCap(const LibPlayer& player) const;
    void DefaultItem(int id, std::string_view member, ItemType slot);
    void Item(const LibItem& item);
    int HighestColorLevel(const LibItem& item) const;
    void LevelModules(const LibList<LibUpgradeLevelModule>& modules, int maxLevel);
    void Colors(const LibList<LibColor>& colors);

    // ---- The profile's rules: A/B groups, shop offers, tutorials (LibraryCheckProfile.cpp) ----

    void Ab(const LibAb& ab);
    void AbCoef(const LibAbCoef& coef);
    void ShopItem(const LibShopItem& offer);
    void Tutorial(const LibTutorial& tutorial);
    void TutorialStep(const LibTutorialStep& step);
    void RequiredCondition(const std::optional<LibCondition>& condition, std::string_view member);
    void Condition(const LibCondition& condition);

    const LibraryData& _library;
    JsonPlace _place;
    std::vector<LibraryFinding> _findings;
};

/// The logics whose stat holds a tick interval, and which value carries it.
std::optional<int> TickValue(UpgradeLogicType logic);

}  // namespace library_check
