/*
 * Registers a builder for each playable scene under the name that scene requests use. The world
 * keeps the builders, and each one makes its controller and hands it to the scene.
 */
#include "app/Scenes.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "presentation/DungeonController.h"
#include "ui/menu/MainMenuController.h"
#include "ui/start/StartController.h"

namespace {

template <typename Controller>
void RegisterScene(engine::World& world, const char* name) {
    // Captures the pointer, not the text, so the name must outlive the registration, as the
    // constants in Scenes do.
    world.RegisterScene(name, [name](engine::Scene& scene) {
        scene.controller(&scene.CreateRoot(name).AddBehaviour<Controller>());
    });
}

}  // namespace

namespace Scenes {

void Register(engine::World& world, engine::ApplicationPause* pause) {
    world.RegisterScene(START,
                        [](engine::Scene& scene) { scene.controller(&StartController::Build(scene)); });
    RegisterScene<MainMenuController>(world, MAIN_MENU);
    // The pause is captured as a bare pointer and used whenever the dungeon is built, so it must
    // still exist then.
    world.RegisterScene(DUNGEON, [pause](engine::Scene& scene) {
        scene.controller(&DungeonController::Build(scene, pause));
    });
}

}  // namespace Scenes
