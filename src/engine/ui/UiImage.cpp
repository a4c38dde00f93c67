/*
 * Turns an image element into textured quads on the canvas's mesh. Emit picks the sprite to show,
 * points the mesh at its texture and then hands over by type: one whole rectangle, a grid of up to
 * nine cells, or a part cut by the fill amount. Everything is computed in the element's own space;
 * the mesh applies placement, clipping and fading afterwards. The fill helpers only read the
 * image's settings, so the same settings and rectangle give the same quads.
 */
#include "engine/ui/UiImage.h"

#include "engine/ui/Ui.h"
#include "engine/ui/UiMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

/// The uv of a point of the rectangle, spread over the sprite's span.
Vec2 UvAt(Vec2 point, const Rect& rect, const Sprite& sprite) {
    // The floor keeps the division finite when the rectangle has no width or height.
    const Vec2 size = glm::max(rect.size(), Vec2(1e-6f));
    return glm::mix(sprite.uvMin, sprite.uvMax, (point - rect.min) / size);
}

}  // namespace

void UiImage::Emit(UiMesh& mesh) {
    const Rect rect = uiRect().rect();
    const Color drawn = DrawColor();
    const SpriteSheet* sheet = Ui::Of(world()).sprites();
    const UiSprite* shown = sprite != nullptr ? sprite : (sheet != nullptr ? &sheet->white() : nullptr);
    if (shown == nullptr || shown->sprite == nullptr || shown->sprite->texture == nullptr) {
        // The mesh starts on the graphics' white texture.
        mesh.Rectangle(rect, Vec2(0.5f), Vec2(0.5f), drawn);
        return;
    }
    const Sprite& picture = *shown->sprite;
    // Passing the mesh's own placement back changes only the texture; the matrix, clip and alpha
    // set before Emit stay in force.
    mesh.Begin(*picture.texture, mesh.placement());
    switch (type) {
        case ImageType::Simple:
            mesh.Rectangle(rect, picture.uvMin, picture.uvMax, drawn);
            break;
        case ImageType::Sliced:
            EmitSliced(mesh, rect, picture, drawn);
            break;
        case ImageType::Filled:
            EmitFilled(mesh, rect, picture, drawn);
            break;
    }
}

void UiImage::EmitSliced(UiMesh& mesh, const Rect& rect, const Sprite& picture, Color drawn) const {
    const Border& b = sprite->border;
    Vec2 low{b.left * borderScale, b.top * borderScale};
    Vec2 high{b.right * borderScale, b.bottom * borderScale};
    // A rectangle smaller than its corners shrinks them alike, so the frame never folds over.
    const Vec2 size = rect.size();
    // Each axis is fitted separately: borders of 20 and 20 in a width of 30 are both scaled by
    // 30/40 to 15, which leaves no middle column.
    for (int axis = 0; axis < 2; ++axis) {
        const float both = low[axis] + high[axis];
        if (both > size[axis] && both > 0.0f) {
            low[axis] *= size[axis] / both;
            high[axis] *= size[axis] / both;
        }
    }
    const Vec2 uvSpan = picture.uvMax - picture.uvMin;
    // The uv cuts use the unscaled border, so borderScale alters how large a corner is drawn but
    // not which part of the picture it shows. A border of 8 on a sprite 32 wide takes a quarter of
    // the uv span.
    const Vec2 uvLow = Vec2(b.left, b.top) / sprite->size * uvSpan;
    const Vec2 uvHigh = Vec2(b.right, b.bottom) / sprite->size * uvSpan;
    const std::array<float, 4> xs{rect.min.x, rect.min.x + low.x, rect.max.x - high.x, rect.max.x};
    const std::array<float, 4> ys{rect.min.y, rect.min.y + low.y, rect.max.y - high.y, rect.max.y};
    const std::array<float, 4> us{picture.uvMin.x, picture.uvMin.x + uvLow.x, picture.uvMax.x - uvHigh.x,
                                  picture.uvMax.x};
    const std::array<float, 4> vs{picture.uvMin.y, picture.uvMin.y + uvLow.y, picture.uvMax.y - uvHigh.y,
                                  picture.uvMax.y};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            // Cells without area, from a zero border or a squeezed middle, add no quad.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            mesh.Rectangle({{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}}, {us[column], vs[row]},
                           {us[column + 1], vs[row + 1]}, drawn);
        }
    }
}

void UiImage::EmitFilled(UiMesh& mesh, const Rect& rect, const Sprite& picture, Color drawn) const {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    if (fillMethod != FillMethod::Radial) {
        Rect part = rect;
        const Vec2 size = rect.size();
        if (fillMethod == FillMethod::Horizontal) {
            if (fillReversed)
                part.min.x = rect.max.x - size.x * amount;
            else
                part.max.x = rect.min.x + size.x * amount;
        } else {
            // y grows downward: a meter fills from its bottom edge.
            if (fillReversed)
                part.max.y = rect.min.y + size.y * amount;
            else
                part.min.y = rect.max.y - size.y * amount;
        }
        // The uvs are read at the cut edges, so the picture is uncovered rather than squeezed: at
        // 0.25 a bar 200 wide draws 50 units with the first quarter of the sprite.
        mesh.Rectangle(part, UvAt(part.min, rect, picture), UvAt(part.max, rect, picture), drawn);
        return;
    }
    // A fan from the middle: one triangle for each stretch of edge the sweep passes.
    const Vec2 center = rect.center();
    const Vec2 half = rect.size() * 0.5f;
    // Measured from twelve o'clock, hence x before y: 45 degrees for a square, about 63 for a
    // rectangle twice as wide as high.
    const float corner = glm::degrees(std::atan2(half.x, half.y));  // of the top right corner
    const float sweep = amount * 360.0f;
    std::vector<float> angles{0.0f};
    // Corners inside the sweep become fan points, or a triangle would cut straight across them.
    // They are listed in rising order; a square at 0.5 gives 0, 45, 135, 180 and so three
    // triangles.
    for (float at : {corner, 180.0f - corner, 180.0f + corner, 360.0f - corner})
        if (at > 0.0f && at < sweep) angles.push_back(at);
    angles.push_back(sweep);
    auto edgePoint = [&](float degrees) {
        const float radians = glm::radians(fillReversed ? -degrees : degrees);
        const Vec2 direction{std::sin(radians), -std::cos(radians)};
        // The ray stops at whichever side it meets first; 1e30 rules out a side it runs parallel
        // to.
        const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e30f;
        const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e30f;
        return center + direction * std::min(tx, ty);
    };
    const Vec2 centerUv = UvAt(center, rect, picture);
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const Vec2 a = edgePoint(angles[i]);
        const Vec2 b = edgePoint(angles[i + 1]);
        mesh.Quad({center, a, b, b},
                  {centerUv, UvAt(a, rect, picture), UvAt(b, rect, picture), UvAt(b, rect, picture)}, drawn);
    }
}

}  // namespace engine
