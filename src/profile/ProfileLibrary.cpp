/*
 * Reads the library out of the Global context and hands out its single records by reference.
 */
#include "profile/ProfileLibrary.h"

#include "ecs/state/GlobalComponents.h"

namespace ProfileLibrary {

const LibraryData& Of(Contexts& contexts) {
    return *contexts.global().library()->library;
}

const LibGlobals& Globals(const LibraryData& ld) {
    // The fallback is static so that the returned reference stays valid after the call.
    static const LibGlobals none;
    return ld.globals ? *ld.globals : none;
}

const LibPlayer& Player(const LibraryData& ld) {
    static const LibPlayer none;
    return ld.player ? *ld.player : none;
}

const LibAbCoef* Coef(const LibAbGroup* group, ABCoefType type) {
    return group ? FindFirst(group->coefs, &LibAbCoef::type, type) : nullptr;
}

}  // namespace ProfileLibrary
