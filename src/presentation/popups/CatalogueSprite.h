#pragma once
/// Pictures that content names by hash: a catalogue's atlas sprite shown on a ui image.

#include "engine/ui/SpriteSheet.h"

namespace engine {
class UiImage;
}
struct SpritesAsset;

/// Puts the catalogue's sprite of the hash on the image, through the slot the image then borrows
/// (so the slot must live as long as the image shows it). False, leaving the image as it was,
/// when there is no catalogue or no such sprite.
bool ShowCatalogueSprite(engine::UiImage& image, engine::UiSprite& slot, const SpritesAsset* catalogue,
                         int spriteHash);
