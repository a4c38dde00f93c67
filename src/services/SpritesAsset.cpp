/*
 * Searches the hashes from the front, stopping at the end of the shorter list.
 */
#include "services/SpritesAsset.h"

const engine::Sprite* SpritesAsset::GetSprite(int spriteHash) const {
    for (std::size_t i = 0; i < hash.size() && i < sprites.size(); ++i) {
        if (hash[i] == spriteHash) return sprites[i];
    }
    return nullptr;
}
