#pragma once
/// One taken or unlocked upgrade in a grid: its icon in its frame and, when the cell has one, its
/// name. Pictures come from the catalogue by the record's hashes; where the content has no
/// sprite the cell keeps its plain frame and shows no icon.

#include "engine/scene/Behaviour.h"
#include "engine/ui/SpriteSheet.h"

#include <string>

class LocalizationText;
struct LibUpgrade;
struct SpritesAsset;

namespace engine {
class GameObject;
class UiImage;
}  // namespace engine

class UpgradeItem final : public engine::Behaviour {
public:
    static constexpr float ICON_INSET = 0.16f;  // of the cell's side
    static constexpr float NAME_HEIGHT = 70.0f;

    /// A cell of this side under the parent; with a name line below the picture when `named`.
    static UpgradeItem& Build(engine::GameObject& parent, std::string name, const SpritesAsset* icons,
                              float side, bool named);

    const SpritesAsset* icons = nullptr;  // borrowed, may be null
    engine::UiImage* icon = nullptr;
    engine::UiImage* background = nullptr;
    LocalizationText* nameText = nullptr;  // optional

    /// Shows the upgrade: icon, frame (always, unlike the choice buttons) and name.
    void Init(const LibUpgrade& upgrade);
    const LibUpgrade* upgrade() const { return _upgrade; }

private:
    const LibUpgrade* _upgrade = nullptr;
    engine::UiSprite _iconSprite;
    engine::UiSprite _backgroundSprite;
};
