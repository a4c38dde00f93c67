/*
 * Shows the door, water, walls, decoration and traps of a room. Door listens to its entity and
 * switches from a blocking wall to an open model when the door becomes active. Water turns the
 * fill mask of its neighbourhood into corner meshes at link time, while the varied views and the
 * trap settle their look once, in OnCreate.
 */
#include "presentation/views/LevelViews.h"

#include "ecs/battle/GameComponents.h"
#include "engine/core/Random.h"
#include "engine/motion/TrackPlayer.h"
#include "engine/render/BatchedRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Ui.h"
#include "presentation/views/EntityLinkBehaviour.h"

#include <string>

void Door::Link(GameEntity& entity) {
    View::Link(entity);
    entity.AddDoorActiveListener(static_cast<IDoorActiveListener&>(*this));
    // Sets the parts to the entity's present state without playing the opening clip.
    ShowOpen(entity.isDoorActive());
    if (levelText != nullptr) {
        // The font is looked up only while there is none; if the fonts are not there yet, the next
        // Link tries again.
        if (levelText->font == nullptr)
            if (engine::Fonts* fonts = engine::Ui::Of(world()).fonts())
                levelText->font = fonts->At(NUMBER_PIXELS);
        levelText->text = std::to_string(entity.door()->value);
    }
    EntityLinkBehaviour::Of(*wall).link().Link(entity);
    // An earlier link may have ended with the door open, which leaves the wall switched off.
    wall->SetActive(true);
}

void Door::Unlink(GameEntity& entity) {
    entity.RemoveDoorActiveListener(static_cast<IDoorActiveListener&>(*this), true);
    EntityLinkBehaviour::Of(*wall).link().Unlink();
    View::Unlink(entity);
}

void Door::OnDoorActive(GameEntity&) {
    // Switches the open model's object on before its clips are started.
    ShowOpen(true);
    if (skeletonAnimation != nullptr) {
        skeletonAnimation->Play(TRACK, OPENING, false);
        skeletonAnimation->Queue(TRACK, IDLE_OPEN, true, 0.0f);
    }
    wall->SetActive(false);
}

void Door::ShowOpen(bool open) {
    for (engine::GameObject* effect : activeEffects) effect->SetActive(open);
    if (skeletonAnimation != nullptr) skeletonAnimation->gameObject().SetActive(open);
}

// Gathers four bits of the mask into an index from 0 to 15, which fits PIECES. Cells count row by
// row from the upper left, with the block itself as 4. For NE, a mask with cells 4 and 5 set (48)
// gives bits 2 and 3, so piece 12.
int Water::GetSprite(Side side, int mask) {
    // The four cells of the 2 x 2 square at each corner, as bit numbers of Side.
    struct Square {
        Side corner;
        int cells[4];
    };
    static constexpr Square SQUARES[] = {
        {Side::NW, {0, 1, 3, 4}},
        {Side::NE, {1, 2, 4, 5}},
        {Side::SW, {3, 4, 6, 7}},
        {Side::SE, {4, 5, 7, 8}},
    };
    for (const Square& square : SQUARES) {
        if (square.corner != side) continue;
        int index = 0;
        for (int bit = 0; bit < 4; ++bit)
            if ((mask & (1 << square.cells[bit])) != 0) index |= 1 << bit;
        return index;
    }
    return 0;
}

void Water::Link(GameEntity& entity) {
    View::Link(entity);
    if (nw == nullptr) return;  // the bare water of a room without a look
    const int mask = static_cast<int>(entity.water()->fillMask);
    auto has = [mask](Side side) { return (mask & static_cast<int>(side)) != 0; };
    Show(nw, Side::NW, mask);
    // Set both ways on each link, since a reused view may have had this corner turned off by its
    // last neighbours.
    ne->enabled(!has(Side::E));
    if (!has(Side::E)) Show(ne, Side::NE, mask);
    sw->enabled(!has(Side::S));
    if (!has(Side::S)) Show(sw, Side::SW, mask);
    se->enabled(!has(Side::SE));
    if (!has(Side::SE)) Show(se, Side::SE, mask);
}

void Water::Show(engine::MeshRenderer* corner, Side side, int mask) {
    // An empty slot leaves the corner with the mesh it had.
    if (const engine::MeshData* piece = sprites[static_cast<std::size_t>(GetSprite(side, mask))])
        corner->data(*piece);
}

void VariedView::OnCreate() {
    View::OnCreate();
    // With no looks to choose from, the world's random numbers are not touched.
    if (objects.empty()) return;
    const int chosen = world().random().Range(0, static_cast<int>(objects.size()));
    for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->SetActive(static_cast<int>(i) == chosen);
}

void Trap::OnCreate() {
    View::OnCreate();
    // The order is copied once, so both order and plate must be set before OnCreate runs.
    if (plate != nullptr) plate->sortingOrder = order;
}
