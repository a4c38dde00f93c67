/*
 * Fits the room's borders, ground and surrounding blocks to the size of the linked level.
 * Coordinates start at the middle of the room's bottom edge: x runs from minus to plus half the
 * width and y from 0 up to the height. Link sizes the colliders and the ground, then hands the
 * whole-cell size to RoomBorders::Fit, which lays slabs and puts a block on each centre that
 * Places returns. Blocks are kept per model in _blocks and reused when the view is linked to
 * another room.
 */
#include "presentation/views/Level.h"

#include "battle/room/LevelData.h"
#include "ecs/battle/GameComponents.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "presentation/views/EntityLinkBehaviour.h"
#include "presentation/views/FloorArt.h"

#include <cmath>
#include <cstdint>

void Level::Link(GameEntity& entity) {
    View::Link(entity);
    const engine::Vec2 size = entity.level()->data->room->size;
    const float w = size.x;
    const float h = size.y;
    const float half = BORDER * 0.5f;
    // The extra unit covers the thickness of both side walls, which closes the lower corners. For
    // w = 9 the bottom runs from -5 to 5, and each side wall's outer face is at 5 as well.
    bottom.collider->size({w + 1, BORDER});
    bottom.transform->localPosition({0, -half, 0});
    // Only the position changes here. The top border's colliders keep the size and door gap given
    // by the template, which does not depend on the room's width.
    top.transform->localPosition({0, h + half, 0});
    left.collider->size({BORDER, h});
    left.transform->localPosition({-half - w * 0.5f, h * 0.5f, 0});
    right.collider->size({BORDER, h});
    right.transform->localPosition({w * 0.5f + half, h * 0.5f, 0});
    for (engine::GameObject* wall : wallObjects) EntityLinkBehaviour::Of(*wall).link().Link(entity);
    // The ground reaches two rows beyond the top wall: the floor of the door's passage.
    const int across = static_cast<int>(w);
    const int down = static_cast<int>(h) + RoomBorders::PASSAGE_ROWS;
    if (spriteRendererGround != nullptr) {
        spriteRendererGround->width = across;
        spriteRendererGround->height = down;
        engine::Transform& ground = spriteRendererGround->transform();
        ground.localScale({w, h + RoomBorders::PASSAGE_ROWS, 1});
        ground.worldPosition({0, (h + RoomBorders::PASSAGE_ROWS) * 0.5f, 0});
    }
    if (borders != nullptr) borders->Fit(across, static_cast<int>(h));
}

void Level::Unlink(GameEntity& entity) {
    // Undoes Link in reverse: the walls let go of the entity before the view itself does.
    for (engine::GameObject* wall : wallObjects) EntityLinkBehaviour::Of(*wall).link().Unlink();
    View::Unlink(entity);
}

// Gives 2 * (height + 4) side places, width along the bottom and 3 * width - 2 along the top. A 5
// by 4 room gets 16 + 5 + 13 = 34.
std::vector<engine::Vec2> RoomBorders::Places(int width, int height) {
    std::vector<engine::Vec2> places;
    const float side = static_cast<float>(width) * 0.5f + 0.5f;
    const float first = -static_cast<float>(width) * 0.5f + 0.5f;  // the room's first column
    // The side columns start one row below the room and run past the top rows, so they own the
    // corners. The rows below span only the room's own columns, and no place comes up twice.
    for (int row = -1; row < height + TOP_ROWS; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        places.push_back({-side, y});
        places.push_back({side, y});
    }
    for (int column = 0; column < width; ++column)
        places.push_back({first + static_cast<float>(column), -0.5f});
    for (int row = 0; row < TOP_ROWS; ++row) {
        for (int column = 0; column < width; ++column) {
            const float x = first + static_cast<float>(column);
            // Leaves the door's passage open. With width 5 this is column 2, at x = 0; the third
            // row has no gap and closes the passage off.
            if (row < PASSAGE_ROWS && column == width / 2) continue;
            places.push_back({x, static_cast<float>(height + row) + 0.5f});
        }
    }
    return places;
}

// May be called again with another size: blocks from earlier calls are moved into place, more are
// built if needed, and the surplus is switched off rather than destroyed.
void RoomBorders::Fit(int width, int height) {
    // Slabs: the blocks end one column beyond each side, one row below and TOP_ROWS above.
    const float outer = static_cast<float>(width) * 0.5f + 1.0f;
    const float bottom = -1.0f;
    const float top = static_cast<float>(height + TOP_ROWS);
    const float reach = static_cast<float>(SLAB_REACH);
    struct Span {
        float x0, y0, x1, y1;
    };
    // The order must match slabs: top, bottom, left, right. The side spans take the outer corners,
    // so the four meet without overlapping. For a 5 by 4 room the top one covers x -3.5 to 3.5 and
    // y 7 to 31, the left one x -27.5 to -3.5 and y -25 to 31.
    const std::array<Span, 4> spans{{
        {-outer, top, outer, top + reach},
        {-outer, bottom - reach, outer, bottom},
        {-outer - reach, bottom - reach, -outer, top + reach},
        {outer, bottom - reach, outer + reach, top + reach},
    }};
    for (std::size_t i = 0; i < slabs.size(); ++i) {
        Ground* slab = slabs[i];
        if (slab == nullptr) continue;
        const Span& span = spans[i];
        slab->width = static_cast<int>(std::lround(span.x1 - span.x0));
        slab->height = static_cast<int>(std::lround(span.y1 - span.y0));
        engine::Transform& transform = slab->transform();
        transform.localScale({span.x1 - span.x0, span.y1 - span.y0, 1});
        // Height above the floor is negative z, hence the minus sign.
        transform.localPosition({(span.x0 + span.x1) * 0.5f, (span.y0 + span.y1) * 0.5f, -capHeight});
    }
    // The choice of model below takes a remainder by walls.size(), which must not be 0.
    if (walls.empty()) return;
    _blocks.resize(walls.size());
    // Counts the blocks of each model placed in this call; it never exceeds the number of objects
    // held for that model.
    std::vector<std::size_t> used(walls.size(), 0);
    for (const engine::Vec2 place : Places(width, height)) {
        // A steady choice by place, so a room keeps its look from one play to the next.
        auto hash = static_cast<std::uint32_t>(static_cast<int>(std::floor(place.x)) * 73856093) ^
                    static_cast<std::uint32_t>(static_cast<int>(std::floor(place.y)) * 19349663);
        hash = (hash ^ (hash >> 13)) * 0x5bd1e995u;
        // The choice also depends on the number of models, so adding or removing one changes the
        // look of existing rooms.
        const std::size_t model = (hash ^ (hash >> 15)) % walls.size();
        std::vector<engine::GameObject*>& objects = _blocks[model];
        // All blocks of this model are already placed, so one more is built; otherwise the next
        // one is reused.
        if (used[model] == objects.size()) {
            engine::GameObject& block = gameObject().CreateChild("Block");
            engine::ModelLibrary::Of(world()).Build(walls[model], block);
            objects.push_back(&block);
        }
        engine::GameObject* block = objects[used[model]++];
        block->SetActive(true);
        block->transform().localPosition({place, 0.0f});
    }
    // Blocks left over from an earlier, larger layout would otherwise stay standing at their old
    // places.
    for (std::size_t model = 0; model < _blocks.size(); ++model)
        for (std::size_t i = used[model]; i < _blocks[model].size(); ++i) _blocks[model][i]->SetActive(false);
}
