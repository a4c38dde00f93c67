// The library check of what the profile's rules read: the A/B groups and their coefficients, the
// shop's offers and the tutorials with their steps and conditions.

#include "library/LibraryChecker.h"

#include <algorithm>

namespace library_check {

namespace {

constexpr int FALLBACK_GROUP_ID = 1;

}  // namespace

// Entries checks each group on its own first; the rest then asks whether the groups as a set hold
// the fallback group with a DUNGEONS coefficient, which no per-group check can tell.
void Checker::Ab(const LibAb& ab) {
    Entries(ab.groups, "groups", [&](const LibAbGroup& group) {
        Entries(group.coefs, "coefs", [&](const LibAbCoef& coef) { AbCoef(coef); });
    });
    // Entries has already reported a null list, so returning here keeps that one fault from also
    // being reported as a missing fallback group.
    if (!ab.groups) return;
    PlaceScope scope(_place, "groups");
    const LibAbGroup* fallback = _library.GetAbGroup(FALLBACK_GROUP_ID);
    if (!fallback) return Report(fmt::format("has no group {}, the fallback group", FALLBACK_GROUP_ID));
    const bool hasDungeons = std::ranges::any_of(
        LibEntries(fallback->coefs), [](const LibAbCoef& coef) { return coef.type == ABCoefType::DUNGEONS; });
    if (!hasDungeons) Report(fmt::format("group {} has no DUNGEONS coefficient", FALLBACK_GROUP_ID));
}

// The coefficient's type decides which field holds dungeon ids: the values array for DUNGEONS, the
// single def for TUTORIAL_DUNGEON. Other types give no finding here.
void Checker::AbCoef(const LibAbCoef& coef) {
    if (coef.type == ABCoefType::DUNGEONS) {
        // A negative count is raised to 0 before the cast; -1 as a std::size_t would be huge and
        // make any list look too short.
        const std::size_t pages = static_cast<std::size_t>(std::max(0, coef.count));
        if (SizeOf(coef.values) < pages) {
            Report("values", fmt::format("DUNGEONS needs a dungeon id for each of its {} pages, has {}",
                                         pages, SizeOf(coef.values)));
        }
        // This runs over the whole array rather than the first pages entries, so with count 2 and
        // three values the third must name a dungeon too.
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

// A skuId other than -1 must name a product even when the offer is inactive. With -1, a finding is
// made just for a GOLD_PACK or START_PACK that is active and has a count above 0.
void Checker::ShopItem(const LibShopItem& offer) {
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
    // NeedParameters reports a short array but does not stop the caller, so the size is tested
    // again before IdAt, which indexes without a check.
    if (offer.type == ShopItemType::START_PACK && SizeOf(offer.parameters) >= need) {
        const int item = IdAt(offer.parameters, START_PACK_ITEM);
        NeedRecord(_library.GetItem(item), "parameters", START_PACK_ITEM, "item", item);
    }
}

// Both conditions are optional in the record type but required here, for the tutorial as for each
// of its steps.
void Checker::Tutorial(const LibTutorial& tutorial) {
    Entries(tutorial.steps, "steps", [&](const LibTutorialStep& step) { TutorialStep(step); });
    RequiredCondition(tutorial.condition, "condition");
    RequiredCondition(tutorial.skipCondition, "skipCondition");
}

// The step type selects which arrays must be filled and how far. A type without a case has just
// its two conditions checked.
void Checker::TutorialStep(const LibTutorialStep& step) {
    const auto needArray = [&](std::size_t has, std::string_view member, std::size_t count) {
        if (has < count) Report(member, fmt::format("{} needs {}, has {}", NameOf(step.type), count, has));
    };
    // A null list gets a message naming the step type and skips Entries, which would report it a
    // second time. An empty list passes.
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
            // The size test comes first because front() on an empty vector is undefined. Entries
            // of this array can themselves be null.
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
            // A missing array counts as 0 entries, so null and too short share one message: with
            // one entry it reads "REWARD_POPUP needs 2, has 1".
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

// The scope is entered before the null test, so a missing condition and faults inside a present
// one are both placed under the member's name.
void Checker::RequiredCondition(const std::optional<LibCondition>& condition, std::string_view member) {
    PlaceScope scope(_place, member);
    if (!condition) return Report("is missing; tutorials and their steps need both conditions");
    Condition(*condition);
}

// LOGIC_OR and LOGIC_AND recurse into their inner conditions, and each level extends the place,
// giving paths such as "condition.conditions[1].parameters".
void Checker::Condition(const LibCondition& condition) {
    NeedParameters(condition.parameters, "parameters", condition.type,
                   static_cast<std::size_t>(::ParameterCount(condition.type)));
    if (condition.type == ConditionType::LOGIC_OR || condition.type == ConditionType::LOGIC_AND) {
        Entries(condition.conditions, "conditions", [&](const LibCondition& inner) { Condition(inner); });
    }
    // Without the size test, IdAt would dereference a null array or read past an empty one, since
    // NeedParameters above only reports.
    if (condition.type == ConditionType::TUTORIAL_COMPLETED && SizeOf(condition.parameters) > 0) {
        const int id = IdAt(condition.parameters, 0);
        NeedRecord(_library.GetTutorial(id), "parameters", 0, "tutorial", id);
    }
}

}  // namespace library_check
