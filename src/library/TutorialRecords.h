#pragma once
/// Scripted tutorials: steps that wait for a condition and then act, and the conditions over the
/// application's state that they wait for.

#include "library/LibraryRecord.h"
#include "library/LootRecords.h"

LIBRARY_ENUM(TutorialStepType, HIGHLIGHT = 0, GIVE_GOLD = 1, GIVE_FREE_REVIVE = 2, TIME_PAUSE = 3,
             REWARD_POPUP = 4, GIVE_LOOT = 5)
/// What a condition tests. "Compared" types compare the measured integer (left) by the CmpType in
/// parameters[1] with the integer part of parameters[0] (right).
LIBRARY_ENUM(ConditionType, ALWAYS = 0, NEVER = 1, SCENE = 2, RUN_NUM = 3, DUNGEON_INDEX = 4,
             PLAYER_DEATH = 5, PLAYER_LEVEL_UP = 6, ITEM_MAX_LEVEL = 7, TALENT_MAX_LEVEL = 8, LOGIC_OR = 9,
             LOGIC_AND = 10, HIGHLIGHT_WAIT = 11, REWARD_WAIT = 12, TUTORIAL_COMPLETED = 13,
             MAIN_MENU_TAB = 14)

/// A condition; LOGIC_OR and LOGIC_AND combine the sub-conditions, to any depth.
struct LibCondition {
    ConditionType type = ConditionType::NEVER;
    LibArray<float> parameters;
    LibList<LibCondition> conditions;
};
LIBRARY_MEMBERS(LibCondition, type, parameters, conditions)

/// The parameter positions each condition type reads.
constexpr int ParameterCount(ConditionType type) {
    switch (type) {
        case ConditionType::SCENE:
        case ConditionType::TUTORIAL_COMPLETED:
        case ConditionType::MAIN_MENU_TAB:
            return 1;
        case ConditionType::RUN_NUM:
        case ConditionType::DUNGEON_INDEX:
        case ConditionType::PLAYER_LEVEL_UP:
        case ConditionType::ITEM_MAX_LEVEL:
        case ConditionType::TALENT_MAX_LEVEL:
            return 2;
        default:
            return 0;
    }
}

/// One step of a tutorial. What each type reads: HIGHLIGHT stringParameters[0] (a control path);
/// GIVE_GOLD, GIVE_FREE_REVIVE and TIME_PAUSE parameters[0]; REWARD_POPUP intParameters[0..1]
/// (header and text hashes), parameters[0] (gold) and lootList; GIVE_LOOT lootList.
struct LibTutorialStep {
    LibString name;  // analytics label
    TutorialStepType type = TutorialStepType::HIGHLIGHT;
    LibArray<float> parameters;
    LibArray<LibString> stringParameters;
    LibArray<int> intParameters;
    LibList<LibLoot> lootList;
    std::optional<LibCondition> condition;      // acts as soon as this holds
    std::optional<LibCondition> skipCondition;  // passed over as soon as this holds (tested first)
};
LIBRARY_MEMBERS(LibTutorialStep, name, type, parameters, stringParameters, intParameters, lootList, condition,
                skipCondition)

/// One tutorial; it and each of its steps need both conditions.
struct LibTutorial {
    int id = 0;
    LibString name;  // analytics label
    LibList<LibTutorialStep> steps{std::in_place};
    std::optional<LibCondition> condition;      // starts as soon as this holds
    std::optional<LibCondition> skipCondition;  // dropped as soon as this holds (tested first)
};
LIBRARY_MEMBERS(LibTutorial, id, name, steps, condition, skipCondition)
