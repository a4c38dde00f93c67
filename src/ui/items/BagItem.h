#pragma once
/// One item of the profile drawn as a cell, or an empty place: the item's icon in the frame of its
/// colour, a type icon, its level and stack count, a badge and three markers (selected, equipped,
/// locked). The equipment tab's slots and bag grids, the fuse popup and the item popup all draw
/// their items with it.
///
/// While enabled a cell follows the Global BadgeRefresh, so a change of gold or equipment shows
/// on every cell's badge without a redraw. Icons come from the two catalogues by hash; a sprite
/// the content lacks leaves that image empty.

#include "ecs/state/GlobalListeners.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/SpriteSheet.h"
#include "library/ItemRecords.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Button;
class GameObject;
class Label;
class UiImage;
}  // namespace engine
class Contexts;
struct ItemProfile;
struct SpritesAsset;

class BagItem final : public engine::Behaviour, public IBadgeRefreshListener {
public:
    static constexpr float CELL_SIZE = 150.0f;  // canvas units, square: bigger than a thumb

    using TapAction = std::function<void(BagItem&)>;

    /// A cell under the parent with its layout; the catalogues are borrowed and may be null.
    static BagItem& Build(engine::GameObject& parent, std::string name, const SpritesAsset* itemIcons,
                          const SpritesAsset* itemTypeIcons);

    engine::Button* button = nullptr;
    const SpritesAsset* itemIcons = nullptr;      // item icons and colour frames
    const SpritesAsset* itemTypeIcons = nullptr;  // "itype_<type>_small" and "_big"
    engine::UiImage* frame = nullptr;
    engine::UiImage* icon = nullptr;
    engine::UiImage* bigIconType = nullptr;
    engine::UiImage* smallIconType = nullptr;
    engine::Label* levelText = nullptr;   // may be none
    engine::GameObject* badge = nullptr;  // may be none
    engine::Label* countText = nullptr;
    engine::GameObject* selectObject = nullptr;  // each marker may be none
    engine::GameObject* equipedObject = nullptr;
    engine::GameObject* lockObject = nullptr;

    /// Draws the item, or the empty slot of `type` when there is none (a tap then does nothing).
    void Init(std::shared_ptr<ItemProfile> item, ItemType type, TapAction tapAction);
    /// The fuse popup's form: the equipped and locked markers, a tap that a lock takes away, and
    /// the fuse badge. An empty place stays tappable.
    void InitFuse(std::shared_ptr<ItemProfile> item, TapAction tapAction, bool isLock, bool canBadge);
    /// The badge tells that the bag holds enough equal items to fuse this one.
    void RefreshFuseBadge(bool canBadge);
    /// The level and count lines.
    void Redraw();
    void OnTap();

    const std::shared_ptr<ItemProfile>& Item() const { return _item; }
    bool Selected() const { return Marked(selectObject); }
    void Selected(bool value) { Mark(selectObject, value); }
    bool Equiped() const { return Marked(equipedObject); }
    void Equiped(bool value) { Mark(equipedObject, value); }
    bool Lock() const { return Marked(lockObject); }
    void Lock(bool value) { Mark(lockObject, value); }

    void OnBadgeRefresh(GlobalEntity& entity, BadgeRefreshType value) override;

    /// "itype_" + the type's name in lower case + the suffix, as the type catalogue names it.
    static std::string TypeIconName(ItemType type, std::string_view suffix);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool Marked(const engine::GameObject* marker);
    static void Mark(engine::GameObject* marker, bool value);
    void ShowFrame(ColorType color);
    /// The upgrade-or-equip badge of the item cells outside the fuse popup.
    void RefreshItemBadge();

    Contexts* _contexts = nullptr;
    std::shared_ptr<ItemProfile> _item;
    TapAction _tapAction;
    bool _listening = false;
    // The images borrow these: the catalogues hold atlas sprites, the ui draws sheet sprites.
    engine::UiSprite _frameSprite;
    engine::UiSprite _iconSprite;
    engine::UiSprite _bigTypeSprite;
    engine::UiSprite _smallTypeSprite;
};
