/*
 * Packs named images onto one square texture and keeps, for each name, the rectangle it landed in.
 * The constructor does all the work: it sorts image indices by height, tries growing pages with a
 * fresh packer until one holds everything, then uploads the pixels and records the texture
 * coordinates. Placement is settled before any GL call, so failed tries cost no texture.
 * Afterwards the atlas is only read, through Find.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <numeric>

namespace engine {

ShelfPacker::ShelfPacker(int width, int height, int padding)
    : _width(width), _height(height), _padding(padding) {}

// Fills a row from left to right and opens the next one below the tallest rectangle so far.
// Padding follows a rectangle but needn't fit at the edge: with width 64 and padding 2, two
// rectangles 31 wide go at x 0 and 33 and end exactly at 64.
std::optional<glm::ivec2> ShelfPacker::Place(glm::ivec2 size) {
    if (size.x > _width || size.y > _height) return std::nullopt;
    if (_x + size.x > _width) {
        _x = 0;
        _y += _rowHeight + _padding;
        _rowHeight = 0;
    }
    // A failure here keeps the newly opened row, so a shorter rectangle may still be placed by a
    // later call.
    if (_y + size.y > _height) return std::nullopt;
    const glm::ivec2 at{_x, _y};
    _x += size.x + _padding;
    _rowHeight = std::max(_rowHeight, size.y);
    return at;
}

namespace {

constexpr int SMALLEST_PAGE = 64;

// Where each image goes on a square page of that side, tallest first; none when one does not fit.
std::optional<std::vector<std::optional<glm::ivec2>>> Pack(
    const std::vector<std::pair<std::string, Image>>& images, const std::vector<std::size_t>& order,
    int side) {
    ShelfPacker packer(side, side, SpriteAtlas::PADDING);
    std::vector<std::optional<glm::ivec2>> places(images.size());
    for (std::size_t index : order) {
        if (images[index].second.empty()) continue;
        places[index] = packer.Place({images[index].second.width, images[index].second.height});
        if (!places[index]) return std::nullopt;
    }
    return places;
}

}  // namespace

SpriteAtlas::SpriteAtlas(const std::vector<std::pair<std::string, Image>>& images, int maxSize) {
    std::vector<std::size_t> order(images.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return images[a].second.height > images[b].second.height;
    });
    // The smallest page that holds them all; the largest allowed holds what it can.
    int side = SMALLEST_PAGE;
    std::optional<std::vector<std::optional<glm::ivec2>>> places = Pack(images, order, side);
    // Sides double from 64 but stop at the limit: a maxSize of 100 tries 64, then 100.
    while (!places && side < maxSize) {
        side = std::min(side * 2, maxSize);
        places = Pack(images, order, side);
    }
    if (!places) {
        places.emplace(images.size());
        ShelfPacker packer(side, side, PADDING);
        for (std::size_t index : order) {
            if (images[index].second.empty()) continue;
            (*places)[index] = packer.Place({images[index].second.width, images[index].second.height});
            if (!(*places)[index])
                Log::Warning("sprite {} does not fit an atlas of {} pixels", images[index].first, side);
        }
    }
    _texture = std::make_unique<Texture>(side, side);
    // An empty page first, so the padding between images is clear and not whatever GL left.
    _texture->Update(0, 0, Image(side, side));
    const glm::vec2 page(static_cast<float>(side));
    for (std::size_t index = 0; index < images.size(); ++index) {
        const std::optional<glm::ivec2>& at = (*places)[index];
        if (!at) continue;
        const Image& image = images[index].second;
        _texture->Update(at->x, at->y, image);
        const glm::ivec2 size{image.width, image.height};
        // Coordinates are fractions of the page: a 32 pixel image at x 32 on a 128 page spans u
        // 0.25 to 0.5. When a name occurs twice, the later image in the input takes the entry.
        _sprites[images[index].first] =
            Sprite{_texture.get(), glm::vec2(*at) / page, glm::vec2(*at + size) / page, size};
    }
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    auto found = _sprites.find(std::string(name));
    return found == _sprites.end() ? nullptr : &found->second;
}

}  // namespace engine
