#pragma once
/// The equipment tab of the main menu: the hero, his attack and health as a run would start with
/// them, the four equipment slots, the bag of equipable items that are not worn and a second grid
/// of scrolls. A slot or a cell opens the item popup; the fuse button opens the fuse popup. The
/// tab opens once enough runs are finished, and its badge tells that an equipped item can be
/// upgraded, that an item can fill an empty slot, or that items can be fused.
///
/// Control paths below the page: Weapon, Armor, Ring, Boots (the slots), Fuse, Bag/Item<id> and
/// Scrolls/Item<id> (the cells, by library item id); the popups lie on a canvas of their own
/// above the menu: UpgradePopup, SalvagePopup, FusePopup, FuseResultPopup.

#include "ecs/state/ProfileRecords.h"
#include "engine/scene/Routine.h"
#include "profile/save/SaveFile.h"
#include "ui/menu/MenuBaseUI.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Label;
class UiRect;
}  // namespace engine
class BagItem;
class Contexts;
class FuseController;
class HeroPortrait;
class Player;
class UpgradePopup;
struct SpritesAsset;

class EquipmentMenuUI final : public MenuBaseUI {
public:
    static constexpr int BAG_COLUMNS = 5;

    /// Saves go to the save file of this data folder.
    explicit EquipmentMenuUI(const std::filesystem::path& dataFolder) : _saveFile(dataFolder) {}

    BagItem* weaponItem = nullptr;
    BagItem* armorItem = nullptr;
    BagItem* ringItem = nullptr;
    BagItem* bootsItem = nullptr;
    engine::GameObject* bagGrid = nullptr;
    engine::GameObject* resourceBagGrid = nullptr;
    engine::Label* statsText = nullptr;
    UpgradePopup* upgradePopup = nullptr;
    HeroPortrait* heroPortrait = nullptr;  // where the hero model stands, between the slots
    Player* player = nullptr;              // the hero model, made at the first Init
    FuseController* fuseController = nullptr;
    engine::Button* fuseButton = nullptr;
    engine::GameObject* fuseBadge = nullptr;
    const SpritesAsset* itemIcons = nullptr;
    const SpritesAsset* itemTypeIcons = nullptr;

    void Init(Contexts& contexts) override;
    bool IsLocked(Contexts& contexts) override;
    void UpdateBadge(Contexts& contexts, engine::GameObject& badge, BadgeRefreshType type) override;

    void RedrawStats();
    void RedrawEquipment();
    void RedrawBag();
    void RedrawItems();
    void OnItemTap(BagItem& item);
    void OnFuse();
    /// The hero's idle routine while the tab is open: now and then a flourish.
    engine::Routine IdleDeep();

    const std::vector<BagItem*>& bagItems() const { return _bagItems; }
    const std::vector<BagItem*>& resourceBagItems() const { return _resourceBagItems; }
    SaveFile& saveFile() { return _saveFile; }

private:
    /// One cell a bag entry under the grid, which is sized to hold its rows.
    void FillGrid(engine::GameObject& grid, std::vector<BagItem*>& cells, bool equipable);

    Contexts* _contexts = nullptr;
    SaveFile _saveFile;
    std::vector<BagItem*> _bagItems;
    std::vector<BagItem*> _resourceBagItems;
    engine::RoutineHandle _idle;
};

/// Fills the menu's empty page with the equipment tab and its popups; returns the tab.
MenuBaseUI& BuildEquipmentPage(engine::GameObject& page);
