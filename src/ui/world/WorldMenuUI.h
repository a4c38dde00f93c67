#pragma once
/// The World tab, the page the menu opens on: the dungeons of the player's A/B group as pages of
/// a sideways scroller that rests on whole pages, with the dungeon's name, its best run and, for
/// a dungeon already reached, the play button with the energy a run costs. The last page shows
/// what comes next, without play button or best run. Playing starts a run of the shown dungeon,
/// or opens the add-energy popup when the energy does not cover it.
///
/// The page follows the energy only while it is shown; Init and a page change refresh it.

#include "ecs/state/ProfileListeners.h"
#include "ui/menu/MenuBaseUI.h"

#include <vector>

class AddEnergyPopup;
class LocalizationText;

namespace engine {
class Button;
class GameObject;
class Label;
class PageScroller;
class UiImage;
}  // namespace engine

class WorldMenuUI final : public MenuBaseUI, public IProfileEnergyListener {
public:
    engine::Button* playButton = nullptr;
    engine::Label* energyPlayText = nullptr;
    AddEnergyPopup* addEnergyPopup = nullptr;  // setting: the menu's
    engine::PageScroller* scroll = nullptr;
    LocalizationText* dungeonName = nullptr;
    engine::Label* bestRunText = nullptr;
    engine::GameObject* bestRunContainer = nullptr;
    engine::GameObject* prevButton = nullptr;
    engine::GameObject* nextButton = nullptr;
    engine::GameObject* pagesContent = nullptr;  // the scroller's content: one picture a dungeon

    void Init(Contexts& contexts) override;
    /// The world page never shows a badge: a time-reward refresh hides it.
    void UpdateBadge(Contexts& contexts, engine::GameObject& badge, BadgeRefreshType type) override;

    void OnPageChange(int index);
    void RefreshPlayButton();
    /// Starts a run of the shown dungeon, once: later taps until the menu is gone do nothing.
    void OnPlayButton();
    void OnEnergy(ProfileEntity& entity, int value, std::int64_t restoreTime) override;

    /// The number of world pages of the player's group.
    int PageCount() const;
    /// The library dungeon id on a page.
    int DungeonId(int index) const;
    bool started() const { return _started; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// After this frame's layout, puts the scroller on the stored page without a glide.
    engine::Routine WaitSetScroll(float pos);
    void BuildPictures();
    /// Makes each picture the largest square the scroller's page holds.
    void FitPictures();

    Contexts* _contexts = nullptr;
    bool _started = false;
    int _picturesFor = -1;  // the page count the pictures were built for
};

/// The World tab's page on the menu's empty page object.
MenuBaseUI& BuildWorldPage(engine::GameObject& page);
