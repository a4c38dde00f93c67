#pragma once
/// A catalogue of sprites found by the string hash of their names, as the configuration stores
/// icons (item icons, talent icons, ...). The sprites are borrowed from an atlas that outlives it.

#include "engine/render/Sprite.h"

#include <vector>

struct SpritesAsset {
    std::vector<const engine::Sprite*> sprites;
    std::vector<int> hash;  // parallel to sprites: StringHash of each sprite's name

    /// The sprite at the first index whose hash equals this one; null when none does.
    const engine::Sprite* GetSprite(int spriteHash) const;
};
