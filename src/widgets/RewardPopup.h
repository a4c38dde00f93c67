#pragma once
/// The reward the tutorial hands out: a header, a line of text, an optional gold line and a grid
/// of loot cells. Take closes it and only then puts the loot and the gold into the profile (not
/// saved here: the tutorial that opened it saves when it ends) and raises the Global
/// tutorialRewardTake flag.

#include "library/LootRecords.h"
#include "widgets/PopupController.h"

#include <functional>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine
class Contexts;
class LocalizationText;
class LootItem;
struct SpritesAsset;

class RewardPopup final : public PopupController {
public:
    /// The popup under the parent, inactive; the catalogues of its cells are borrowed, may be null.
    static RewardPopup& Build(engine::GameObject& parent, const SpritesAsset* itemIcons,
                              const SpritesAsset* itemTypeIcons);

    engine::Button* takeButton = nullptr;
    LocalizationText* headerText = nullptr;
    LocalizationText* bodyText = nullptr;
    engine::GameObject* goldContainer = nullptr;  // shown only with gold
    engine::Label* goldText = nullptr;
    engine::GameObject* lootGrid = nullptr;  // receives the cells
    const SpritesAsset* itemIcons = nullptr;
    const SpritesAsset* itemTypeIcons = nullptr;

    /// Fills and opens it: an equipable entry shows one cell per piece, anything else one cell
    /// with its count. Entries naming no library item are skipped and logged.
    void Init(Contexts& contexts, std::function<void()> take, int headerHash, int bodyHash, int gold,
              std::vector<LibLoot> lootList);
    void OnTake();
    const std::vector<LootItem*>& cells() const { return _cells; }

protected:
    void OnCreate() override;

private:
    LootItem& MakeCell();

    Contexts* _contexts = nullptr;
    std::function<void()> _take;
    int _gold = 0;
    std::vector<LibLoot> _lootList;
    std::vector<LootItem*> _cells;
};
