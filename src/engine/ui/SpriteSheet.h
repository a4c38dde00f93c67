#pragma once
/// The ui's icons, frames and panels: SVG drawn into one atlas at the screen's density, each with
/// its size in canvas units and the borders a nine-sliced image keeps unstretched. A screen that
/// draws only from the sheet (and one font size) is two draws.

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// Edges of a sprite in canvas units that stretch no more than the corners between them.
struct Border {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

struct SvgSprite {
    std::string name;
    std::string svg;   // the document's text
    Vec2 size{64.0f};  // canvas units at which it is drawn 1:1
    Border border;
};

struct UiSprite {
    const Sprite* sprite = nullptr;
    Vec2 size{0.0f};
    Border border;
};

class SpriteSheet final {
public:
    static constexpr const char* WHITE = "White";  // a plain square every sheet has

    /// Draws each SVG at pixelsPerUnit (the canvas's scale); one that cannot be read is logged
    /// and left out.
    SpriteSheet(const std::vector<SvgSprite>& sprites, ImageDecoder& decoder, float pixelsPerUnit);
    SpriteSheet(const SpriteSheet&) = delete;
    SpriteSheet& operator=(const SpriteSheet&) = delete;

    /// Null when the sheet has no sprite of that name.
    const UiSprite* Find(std::string_view name) const;
    const UiSprite& white() const { return *Find(WHITE); }
    const Texture& texture() const { return _atlas->texture(); }
    float pixelsPerUnit() const { return _pixelsPerUnit; }

private:
    std::unique_ptr<SpriteAtlas> _atlas;
    std::unordered_map<std::string, UiSprite> _sprites;
    Sprite _whiteMiddle;
    float _pixelsPerUnit;
};

}  // namespace engine
