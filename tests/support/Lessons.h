#pragma once
// Screens tested for themselves start past every lesson: a running tutorial would cover them with
// its highlight and take the touches meant for them.

#include "ecs/Contexts.h"
#include "ecs/state/ProfileComponents.h"
#include "library/LibraryData.h"

namespace testing_support {

/// Marks every tutorial of the loaded configuration as done in the profile.
inline void SettleLessons(Contexts& contexts) {
    for (const LibTutorial& tutorial : LibEntries(contexts.global().library()->library->tutorials))
        contexts.profile().tutorial()->completedTutorials.push_back(tutorial.id);
}

}  // namespace testing_support
