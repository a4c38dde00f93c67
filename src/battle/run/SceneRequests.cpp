/*
 * Creates one request entity per call and copies the name, so the caller's view may end
 * afterwards.
 */
#include "battle/run/SceneRequests.h"

#include <string>

#include "ecs/state/GlobalContext.h"

namespace SceneRequests {

void Load(GlobalContext& global, SceneState state, std::string_view name) {
    global.CreateEntity().AddSceneAction(state, std::string(name), SceneActionType::LOAD, false);
}

}  // namespace SceneRequests
