#include "services/SpritesAsset.h"

#include "library/StringHash.h"

const engine::Sprite* SpritesAsset::GetSprite(int spriteHash) const {
    for (std::size_t i = 0; i < hash.size() && i < sprites.size(); ++i) {
        if (hash[i] == spriteHash) return sprites[i];
    }
    return nullptr;
}

SpritesAsset SpritesAsset::FromAtlas(const engine::SpriteAtlas& atlas,
                                     const std::vector<std::string>& names) {
    SpritesAsset asset;
    for (const std::string& name : names) {
        if (const engine::Sprite* sprite = atlas.Find(name)) {
            asset.sprites.push_back(sprite);
            asset.hash.push_back(StringHash(name));
        }
    }
    return asset;
}
