#pragma once
/// Runs the configuration's scripted tutorials in every scene. At most one tutorial is current;
/// it walks its steps in order, each waiting for its condition and then acting (a highlight, a
/// gift, a pause of game time, a reward popup). While one is current the profile is not saved
/// (SaveEnabled is raised); its end records it as completed and saves, so everything its steps
/// gave reaches the file at once.
///
/// Tutorials wait in library order; one whose skip condition holds is dropped until the next
/// start of the program (it is not recorded), and a skip condition is tested before the start
/// condition. A step's skip condition is likewise tested before its own condition. Every step
/// whose condition already holds runs in the frame in which the step before it ran.
///
/// Its clean-up lowers the one-frame flags of the highlight and the reward popup, so a tap
/// between two frames is seen by the next frame's Execute and by nothing after it.

#include <memory>
#include <optional>
#include <vector>

#include "ecs/Contexts.h"
#include "engine/entities/Systems.h"

class LibraryData;
class RewardPopup;
class SaveFile;
class TutorialUI;
struct LibCondition;
struct LibTutorial;
struct LibTutorialStep;

/// Where the steps show themselves: the boot screen's highlight overlay and reward popup, both
/// borrowed. Either may be none (a world without screens): the step then only counts as done.
struct TutorialScreens {
    TutorialUI* highlight = nullptr;
    RewardPopup* reward = nullptr;
};

class TutorialSystem final : public engine::IInitializeSystem,
                             public engine::IExecuteSystem,
                             public engine::ICleanupSystem {
public:
    TutorialSystem(Contexts& contexts, SaveFile& saveFile, TutorialScreens screens = {});

    /// Every library tutorial the profile has not completed becomes pending, in library order.
    void Initialize() override;
    void Execute() override;
    void Cleanup() override;

    const LibTutorial* currentTutorial() const { return _currentTutorial; }
    const LibTutorialStep* currentStep() const { return _currentStep; }
    const std::vector<const LibTutorial*>& pending() const { return _tutorials; }

    /// Whether the condition holds now. Every sub-condition of LOGIC_OR and LOGIC_AND is tested,
    /// since the two wait conditions consume their flags.
    bool CheckCondition(const LibCondition& condition);

private:
    /// Runs the current step when it is skipped or its condition holds; else it waits a frame.
    void CheckStep();
    void NextStep();
    void StartTutorial(const LibTutorial& tutorial);
    void StopTutorial();
    void Act(const LibTutorialStep& step);
    void LogStep(const char* event);
    bool Holds(const std::optional<LibCondition>& condition);

    Contexts& _contexts;
    SaveFile& _saveFile;
    TutorialScreens _screens;
    std::shared_ptr<const LibraryData> _library;  // keeps the pending records alive
    std::vector<const LibTutorial*> _tutorials;   // pending, in library order
    const LibTutorial* _currentTutorial = nullptr;
    const LibTutorialStep* _currentStep = nullptr;
    int _currentStepIndex = -1;
    bool _stepReady = false;  // the current step's condition has held; it may still wait to act
};
