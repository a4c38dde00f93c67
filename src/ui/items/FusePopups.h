#pragma once
/// The equipment tab's popups that merge and break up items. The fuse popup lets the player pick
/// equal items into its slots and merge them: the one with the highest level stays and rises one
/// colour, the others are salvaged, and an equipped one hands its slot to the one that stays.
/// The fuse result popup then shows the item that stayed, its stats and what the salvage gave.
/// The salvage popup asks before an item is salvaged and shows what it will give.

#include "ecs/state/ProfileRecords.h"
#include "profile/items/ItemExtensions.h"
#include "widgets/PopupController.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine
class BagItem;
class Contexts;
class SaveFile;
struct SpritesAsset;

/// The gold line and the scroll cell that the result and the salvage popups share.
struct SalvageReturnView {
    engine::GameObject* goldContainer = nullptr;  // shown only with gold
    engine::Label* goldText = nullptr;
    engine::GameObject* lootGrid = nullptr;  // shown only with scrolls; receives one loot cell
    const SpritesAsset* itemIcons = nullptr;
    const SpritesAsset* itemTypeIcons = nullptr;

    /// Shows what a salvage of this item gives (its scrolls are the item's scroll item).
    void Show(Contexts& contexts, const ItemProfile& item, const SalvageCur& cur);
};

class FuseResultPopup final : public PopupController {
public:
    static FuseResultPopup& Build(engine::GameObject& parent, const SpritesAsset* itemIcons,
                                  const SpritesAsset* itemTypeIcons);

    engine::Button* okButton = nullptr;
    BagItem* equipmentItem = nullptr;
    engine::Label* statsText = nullptr;
    SalvageReturnView salvageReturn;

    /// Shows the item that stayed, its stats in its new colour and what the others gave.
    void Init(Contexts& contexts, std::shared_ptr<ItemProfile> item, SalvageCur cur);
    void OnOkTap();

protected:
    void OnCreate() override;
};

class SalvagePopup final : public PopupController {
public:
    static SalvagePopup& Build(engine::GameObject& parent, const SpritesAsset* itemIcons,
                               const SpritesAsset* itemTypeIcons);

    engine::Button* cancelButton = nullptr;
    engine::Button* acceptButton = nullptr;
    SalvageReturnView salvageReturn;

    /// Shows what salvaging the item gives; accept runs once the popup has closed.
    void Init(Contexts& contexts, std::function<void()> accept, const ItemProfile& item);
    void OnCancel();
    void OnAccept();

protected:
    void OnCreate() override;

private:
    std::function<void()> _accept;
};

class FuseController final : public PopupController {
public:
    static constexpr int SLOT_COUNT = 3;  // the fuse badge counts three equal items too

    static FuseController& Build(engine::GameObject& parent, const SpritesAsset* itemIcons,
                                 const SpritesAsset* itemTypeIcons, SaveFile* saveFile);

    engine::Button* fuseButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::GameObject* equipmentGrid = nullptr;
    std::vector<BagItem*> equipmentItems;  // the slots, in slot order
    FuseResultPopup* resultPopup = nullptr;
    const SpritesAsset* itemIcons = nullptr;
    const SpritesAsset* itemTypeIcons = nullptr;
    SaveFile* saveFile = nullptr;  // none: a fuse is not written

    /// Empties the slots, fills the grid with the bag's fusable items and opens; onClose runs
    /// when the close button is tapped.
    void Init(Contexts& contexts, std::function<void()> onClose);
    void OnEquipmentTap(BagItem& item);
    /// Empties a slot; the tap action of the slots.
    void InitSelBagItem(BagItem& slot);
    void RefreshFuseButton();
    void RefreshLock();
    void RecreateItems();
    void OnFuse();
    void OnClose();

    const std::vector<BagItem*>& equipments() const { return _equipments; }
    const std::vector<std::shared_ptr<ItemProfile>>& itemProfiles() const { return _itemProfiles; }

protected:
    void OnCreate() override;

private:
    BagItem& MakeCell(const ItemProfile& item);
    void ClearGrid();
    /// The grid cell that shows this very item, or null.
    BagItem* CellOf(const ItemProfile& item) const;
    void EmptySlot(BagItem& slot);

    Contexts* _contexts = nullptr;
    std::function<void()> _onClose;
    std::vector<BagItem*> _equipments;
    std::vector<std::shared_ptr<ItemProfile>> _itemProfiles;
};
