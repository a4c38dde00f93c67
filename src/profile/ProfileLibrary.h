#pragma once
/// The profile's way into the configuration: the library that the Global context holds, and its
/// single records. Start-up refuses a library that lacks them (LibraryCheck.h); a missing one
/// reads here as all zeros rather than as undefined behaviour.

#include "ecs/Contexts.h"
#include "library/LibraryData.h"

namespace ProfileLibrary {

const LibraryData& Of(Contexts& contexts);
const LibGlobals& Globals(const LibraryData& ld);
const LibPlayer& Player(const LibraryData& ld);
/// The first coefficient of a type in a group; none without a group or coefficient.
const LibAbCoef* Coef(const LibAbGroup* group, ABCoefType type);

}  // namespace ProfileLibrary
