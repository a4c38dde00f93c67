/*
 * Carries out the menus' saves and quit requests, falling back to the module's own file and to a
 * log line when nothing was handed in.
 */
#include "ui/menu/MenuServices.h"

#include "ecs/Contexts.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "profile/save/SaveExtensions.h"

bool MenuServices::Save(Contexts& contexts) {
    return SaveExtensions::Save(contexts.profile(), file());
}

void MenuServices::Quit() {
    if (device == nullptr) {
        engine::Log::Info("The menu asks to quit; there is no device to end");
        return;
    }
    device->RequestQuit();
}
