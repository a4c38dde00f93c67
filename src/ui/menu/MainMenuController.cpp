/*
 * Starts the menu music and sets the shop-refresh component with cleared flags before building the
 * screen, so whatever wakes during Build can already find it; destruction stops the music and
 * removes the component.
 */
#include "ui/menu/MainMenuController.h"

#include "ecs/Contexts.h"
#include "engine/scene/GameObject.h"
#include "services/SoundManager.h"
#include "ui/menu/MainMenuUI.h"

void MainMenuController::OnCreate() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(music);
    Contexts& contexts = Contexts::sharedInstance();
    contexts.global().SetShopRefresh(false, false, false);
    ui = &MainMenuUI::Build(gameObject().scene());
    ui->Init(contexts);
}

void MainMenuController::OnDestroy() {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopMusic();
    GlobalContext& global = Contexts::sharedInstance().global();
    if (global.hasShopRefresh()) global.RemoveShopRefresh();
}
