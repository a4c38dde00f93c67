/*
 * Picks one pending tutorial and drives it as a small state machine. Execute either retests the
 * current step or walks the pending list for a tutorial to start. StartTutorial, NextStep and
 * CheckStep then call one another, acting on steps until one has to wait or the list runs out,
 * where StopTutorial records the id and saves. The current tutorial, step, index and ready flag
 * carry the position between frames. Testing a wait condition lowers its global flag, so the order
 * in which conditions are tested decides who sees a tap.
 */
#include "app/TutorialSystem.h"

#include <algorithm>
#include <string>

#include "battle/enemies/EnemyBehaviours.h"
#include "ecs/battle/CombatComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "library/LibraryData.h"
#include "profile/items/ProfileExtensions.h"
#include "profile/records/AbExtensions.h"
#include "profile/save/SaveExtensions.h"
#include "services/AnalyticsManager.h"
#include "widgets/RewardPopup.h"
#include "widgets/TutorialUI.h"

namespace {

/// The A/B value that turns tutorials off for a group when its integer part is 0.
constexpr int TUTORIAL_DEFAULT_INDEX = -1;

/// A missing entry reads as 0 (or empty): the check of the library refuses such a step, so this
/// only keeps a bad document from reading past an array.
template <typename T>
T At(const LibArray<T>& values, std::size_t index) {
    // Either the whole array or the single entry may be absent, and both cases give a
    // value-initialised T, which is returned by value.
    if (!values || index >= values->size()) return T{};
    return (*values)[index];
}

// The library stores these parameters as floats, so ids, counts and enum values pass through here:
// 3.0 reads as 3, and a missing entry as 0.
int IntAt(const LibArray<float>& values, std::size_t index) {
    return engine::TruncateToInt(At(values, index));
}

/// The measured value (left) against parameters[0] by the CmpType in parameters[1], both
/// truncated.
bool Compare(int value, const LibCondition& condition) {
    // With parameters {5, k}, a measured value of 7 is compared as Cmp(7, 5, k). If the second
    // entry is missing, k is the CmpType whose value is 0.
    return EnemyBehaviours::Cmp(static_cast<float>(value), static_cast<float>(IntAt(condition.parameters, 0)),
                                static_cast<CmpType>(IntAt(condition.parameters, 1)));
}

}  // namespace

TutorialSystem::TutorialSystem(Contexts& contexts, SaveFile& saveFile, TutorialScreens screens)
    : _contexts(contexts), _saveFile(saveFile), _screens(screens) {}

void TutorialSystem::Initialize() {
    GlobalContext& global = _contexts.global();
    // The shared pointer is taken before any record is collected, because _tutorials,
    // _currentTutorial and _currentStep all point into this library.
    _library = global.hasLibrary() ? global.library()->library : nullptr;
    _tutorials.clear();
    if (!_library) return;
    const std::vector<int>& completed = _contexts.profile().tutorial()->completedTutorials;
    for (const LibTutorial& tutorial : LibEntries(_library->tutorials)) {
        if (std::find(completed.begin(), completed.end(), tutorial.id) == completed.end())
            _tutorials.push_back(&tutorial);
    }
}

void TutorialSystem::Execute() {
    ProfileContext& profile = _contexts.profile();
    // A profile without A/B data runs tutorials. A group that gets 0 also holds back a tutorial
    // already under way, since this test stands before the current step is looked at.
    if (profile.hasAb() && engine::TruncateToInt(AbExtensions::GetValue(*profile.ab(), ABCoefType::TUTORIAL,
                                                                        TUTORIAL_DEFAULT_INDEX)) == 0)
        return;

    if (_currentTutorial != nullptr) {
        CheckStep();
        return;
    }
    for (std::size_t i = 0; i < _tutorials.size();) {
        const LibTutorial& tutorial = *_tutorials[i];
        // Holds is false for an absent condition, so a tutorial without a skip condition stays in
        // the list and one without a start condition is not started from here.
        if (Holds(tutorial.skipCondition)) {
            // Erasing moves the next tutorial into slot i, so i must not advance or that one would
            // be missed in this frame.
            _tutorials.erase(_tutorials.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (Holds(tutorial.condition)) {
            // The tutorial may end within this call and leave the list, so the walk stops here.
            StartTutorial(tutorial);
            return;
        }
        ++i;
    }
}

// A flag that no wait condition consumed during this frame is dropped, so a step that begins to
// wait in the next frame needs a new tap.
void TutorialSystem::Cleanup() {
    GlobalContext& global = _contexts.global();
    if (global.isTutorialNextStep()) global.isTutorialNextStep(false);
    if (global.isTutorialHighlightEnd()) global.isTutorialHighlightEnd(false);
    if (global.isTutorialRewardTake()) global.isTutorialRewardTake(false);
}

void TutorialSystem::StartTutorial(const LibTutorial& tutorial) {
    // A counter rather than a switch: the matching -1 in StopTutorial must follow exactly once, or
    // the profile would stay blocked from saving.
    _contexts.profile().saveEnabled()->value += 1;
    _currentTutorial = &tutorial;
    _currentStep = nullptr;
    // NextStep looks from index + 1, so -1 makes it begin with step 0.
    _currentStepIndex = -1;
    _stepReady = false;
    NextStep();
}

// Moves to the next filled slot and tests it at once. Since CheckStep calls back here after
// acting, a run of ready steps nests one call pair deeper for each step.
void TutorialSystem::NextStep() {
    const auto& steps = _currentTutorial->steps;
    // A tutorial with no steps, or with nothing but empty slots, ends as soon as it starts and is
    // still recorded as completed.
    const int count = steps ? static_cast<int>(steps->size()) : 0;
    // An empty slot in the list has nothing to wait for or do; it is passed over.
    int next = _currentStepIndex + 1;
    while (next < count && !(*steps)[static_cast<std::size_t>(next)]) ++next;
    if (next >= count) {
        StopTutorial();
        return;
    }
    _currentStepIndex = next;
    // The loop above has proved that this slot is filled. The address stays good because _library
    // holds the record.
    _currentStep = &*(*steps)[static_cast<std::size_t>(next)];
    _stepReady = false;
    CheckStep();
}

void TutorialSystem::CheckStep() {
    const LibTutorialStep& step = *_currentStep;
    // This is tested again in each frame the step waits, even after its own condition has held, so
    // a step held up by a popup can still be skipped.
    if (Holds(step.skipCondition)) {
        LogStep("Tutorial skip step");
        NextStep();
        return;
    }
    // A condition that has held stays met while the step waits, since the one-frame flags do not.
    if (!_stepReady && !Holds(step.condition)) return;
    // For example, a tap met in frame 5 lowers its flag. If a popup covers the control until frame
    // 9, this memory lets the step act then without a second tap.
    _stepReady = true;
    // A highlight waits while a popup of its control's screen is open over it, so the player
    // sees one thing at a time: the popup first, then the lesson.
    if (step.type == TutorialStepType::HIGHLIGHT && _screens.highlight != nullptr &&
        _screens.highlight->Covered(_contexts.global(), At(step.stringParameters, 0).value_or("")))
        return;
    // Logging reads the current tutorial, step and index, so it has to come before NextStep, which
    // changes them or clears them at the end of the tutorial.
    LogStep("Tutorial step");
    Act(step);
    NextStep();
}

void TutorialSystem::Act(const LibTutorialStep& step) {
    ProfileContext& profile = _contexts.profile();
    GlobalContext& global = _contexts.global();
    switch (step.type) {
        case TutorialStepType::HIGHLIGHT: {
            const std::string path = At(step.stringParameters, 0).value_or("");
            // A missing overlay or control costs a warning but does not hold the tutorial up,
            // because CheckStep goes on to the next step after Act either way.
            if (_screens.highlight == nullptr || !_screens.highlight->Highlight(global, path))
                engine::Log::Warning("Tutorial {}: no control at {} to highlight",
                                     _currentTutorial->name.value_or(""), path);
            break;
        }
        case TutorialStepType::GIVE_GOLD:
            ProfileExtensions::AddGold(profile, global, IntAt(step.parameters, 0));
            break;
        case TutorialStepType::GIVE_FREE_REVIVE:
            profile.freeRevive()->value += IntAt(step.parameters, 0);
            break;
        case TutorialStepType::TIME_PAUSE:
            // Exactly 1 pauses. Any other number, or a missing parameter, lets time run again, so
            // a later step with 0 ends a pause.
            global.isTimePause(IntAt(step.parameters, 0) == 1);
            break;
        case TutorialStepType::REWARD_POPUP: {
            // The popup takes over its own list, so the entries are copied out of the constant
            // library record first.
            std::vector<LibLoot> loot;
            for (const LibLoot& entry : LibEntries(step.lootList)) loot.push_back(entry);
            if (_screens.reward != nullptr)
                _screens.reward->Init(_contexts, {}, At(step.intParameters, 0), At(step.intParameters, 1),
                                      IntAt(step.parameters, 0), std::move(loot));
            break;
        }
        case TutorialStepType::GIVE_LOOT:
            for (const LibLoot& entry : LibEntries(step.lootList)) {
                // An entry whose item id the library does not know is passed over, and the rest of
                // the list is still given.
                if (const LibItem* item = _library ? _library->GetItem(entry.itemId) : nullptr)
                    ProfileExtensions::AddItem(profile, *item, entry.count);
            }
            break;
    }
}

void TutorialSystem::StopTutorial() {
    ProfileContext& profile = _contexts.profile();
    // The counter must come down and the id must be added before Save, so that this save is let
    // through and contains the completion.
    profile.saveEnabled()->value -= 1;
    profile.tutorial()->completedTutorials.push_back(_currentTutorial->id);
    SaveExtensions::Save(profile, _saveFile);
    std::erase(_tutorials, _currentTutorial);
    // Tutorials dropped by their skip condition have left the list as well, so the event means
    // that nothing is pending, not that each tutorial was played.
    if (_tutorials.empty()) {
        if (AnalyticsManager* analytics = AnalyticsManager::Instance())
            analytics->ATrackEvent(AnalyticsManager::Tutorial_complete);
    }
    _currentTutorial = nullptr;
    _currentStep = nullptr;
    _currentStepIndex = -1;
}

// Needs a current tutorial and a current step, as both are dereferenced; without an analytics
// manager it does nothing.
void TutorialSystem::LogStep(const char* event) {
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    if (analytics == nullptr) return;
    analytics->LogEvent(event, PropertyMap{{"Tutorial", _currentTutorial->name.value_or("")},
                                           {"Tutorial ID", _currentTutorial->id},
                                           {"Step", _currentStep->name.value_or("")},
                                           {"Step index", _currentStepIndex}});
}

bool TutorialSystem::Holds(const std::optional<LibCondition>& condition) {
    return condition && CheckCondition(*condition);
}

bool TutorialSystem::CheckCondition(const LibCondition& condition) {
    GlobalContext& global = _contexts.global();
    ProfileContext& profile = _contexts.profile();
    switch (condition.type) {
        case ConditionType::ALWAYS:
            return true;
        case ConditionType::NEVER:
            return false;
        case ConditionType::SCENE:
            return global.hasSceneState() &&
                   static_cast<int>(global.sceneState()->value) == IntAt(condition.parameters, 0);
        case ConditionType::RUN_NUM:
            return Compare(profile.dungeons()->runs, condition);
        case ConditionType::DUNGEON_INDEX:
            return Compare(profile.dungeons()->progress, condition);
        case ConditionType::PLAYER_DEATH: {
            const GameEntity* hero = _contexts.game().playerEntity();
            // The death component alone is not enough: its delay must have run down to 0 first.
            return hero != nullptr && hero->hasDeath() && hero->death()->delay <= 0.0f;
        }
        case ConditionType::PLAYER_LEVEL_UP: {
            ProgressContext& progress = _contexts.progress();
            return progress.hasUpgradeLevel() && Compare(progress.upgradeLevel()->level, condition);
        }
        case ConditionType::ITEM_MAX_LEVEL:
            return Compare(profile.tutorial()->itemMaxLevel, condition);
        case ConditionType::TALENT_MAX_LEVEL:
            return Compare(profile.tutorial()->talentMaxLevel, condition);
        case ConditionType::LOGIC_OR:
        case ConditionType::LOGIC_AND: {
            const bool any = condition.type == ConditionType::LOGIC_OR;
            // The start value is what an empty list yields: false for OR, true for AND. With OR
            // over {false, true} the result goes false, false, true.
            bool result = !any;
            for (const LibCondition& part : LibEntries(condition.conditions)) {
                const bool holds = CheckCondition(part);  // always tested: waits consume their flags
                result = any ? (result || holds) : (result && holds);
            }
            return result;
        }
        case ConditionType::HIGHLIGHT_WAIT:
            if (!global.isTutorialHighlightEnd()) return false;
            // The first test to find the flag takes it, so two steps in a row that wait for a
            // highlight need two taps, even though both could be tested in one frame.
            global.isTutorialHighlightEnd(false);
            return true;
        case ConditionType::REWARD_WAIT:
            if (!global.isTutorialRewardTake()) return false;
            global.isTutorialRewardTake(false);
            return true;
        case ConditionType::TUTORIAL_COMPLETED: {
            const std::vector<int>& completed = profile.tutorial()->completedTutorials;
            // StopTutorial adds ids to this same list, so a tutorial that depends on another can
            // start from the next Execute on.
            return std::find(completed.begin(), completed.end(), IntAt(condition.parameters, 0)) !=
                   completed.end();
        }
        case ConditionType::MAIN_MENU_TAB:
            return global.hasSceneState() && global.sceneState()->value == SceneState::MAIN_MENU &&
                   global.hasMainMenuTab() &&
                   static_cast<int>(global.mainMenuTab()->value) == IntAt(condition.parameters, 0);
    }
    return false;
}
