/*
 * Looks the hash up first and writes the slot and the image only on a hit, at the sprite's own
 * pixel size, so a miss changes nothing.
 */
#include "presentation/popups/CatalogueSprite.h"

#include "engine/ui/UiImage.h"
#include "services/SpritesAsset.h"

bool ShowCatalogueSprite(engine::UiImage& image, engine::UiSprite& slot, const SpritesAsset* catalogue,
                         int spriteHash) {
    const engine::Sprite* sprite = catalogue != nullptr ? catalogue->GetSprite(spriteHash) : nullptr;
    if (sprite == nullptr) return false;
    slot = {sprite, engine::Vec2(sprite->pixels), {}};
    image.sprite = &slot;
    image.type = engine::ImageType::Simple;
    return true;
}
