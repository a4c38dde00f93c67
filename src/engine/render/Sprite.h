#pragma once
/// Sprites: named rectangles of an atlas texture. Icons, frames and panels are SVG drawn into one
/// atlas at the screen's density, so each is sharp and a screen full of them is one draw.

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct Sprite {
    const Texture* texture = nullptr;  // the atlas, borrowed
    glm::vec2 uvMin{0.0f};             // top left in texture coordinates
    glm::vec2 uvMax{1.0f};             // bottom right
    glm::ivec2 pixels{0};              // size in the atlas
};

/// Places rectangles in rows across a square page, tallest first for a tight fit.
class ShelfPacker final {
public:
    ShelfPacker(int width, int height, int padding);
    /// Top-left corner of a free place of that size, or none when the page is full.
    std::optional<glm::ivec2> Place(glm::ivec2 size);

private:
    int _width;
    int _height;
    int _padding;
    int _x = 0;
    int _y = 0;
    int _rowHeight = 0;
};

/// A texture of many images and the sprite of each, by name.
class SpriteAtlas final {
public:
    static constexpr int PADDING = 2;  // pixels between images, so smoothing never bleeds

    /// Packs the images into a page of at most maxSize pixels a side. Images that do not fit are
    /// logged and left out.
    SpriteAtlas(const std::vector<std::pair<std::string, Image>>& images, int maxSize = 2048);

    /// Null when the atlas has no image of that name.
    const Sprite* Find(std::string_view name) const;
    const Texture& texture() const { return *_texture; }
    std::size_t size() const { return _sprites.size(); }

private:
    std::unique_ptr<Texture> _texture;
    std::unordered_map<std::string, Sprite> _sprites;
};

}  // namespace engine
