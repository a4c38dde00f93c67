/*
 * Runs the ui within the world's frame: touches are handled in the input stage, and canvases are
 * laid out and drawn in the present stage. Drawing and raycasting share one walk over each
 * canvas's tree, so both see the same matrices, clips and group settings. The walk visits parents
 * before children, which makes later visits lie on top. Drawing follows that order, while Raycast
 * takes the last hit and tries the canvases from the front backwards.
 */
#include "engine/ui/Ui.h"
#include "engine/core/BorrowedList.h"

#include "engine/core/Touch.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiGroup.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {
namespace {

// What a parent hands down. Each object changes its own copy, so a group or mask affects what is
// below it and not its siblings.
struct WalkState {
    UiPlacement placement;
    bool blocksRaycasts = true;
    bool interactable = true;
};

void Walk(GameObject& object, const WalkState& parent, bool isCanvas, const std::optional<Vec2>& within,
          const std::function<void(const UiVisit&)>& visit) {
    UiRect* rect = object.Get<UiRect>();
    // An object without a rectangle ends the walk there, and its children are not visited either.
    if (rect == nullptr) return;
    WalkState state = parent;
    // The canvas's own transform is left out, so placements are in canvas units.
    if (!isCanvas) state.placement.matrix = parent.placement.matrix * object.transform().localMatrix();
    if (const UiGroup* group = object.Get<UiGroup>(); group != nullptr && group->enabled()) {
        // Nested groups multiply: 0.5 inside 0.5 draws at 0.25. The two flags can be turned off
        // further down but not on again.
        state.placement.alpha *= group->alpha();
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        state.interactable = state.interactable && group->interactable;
    }
    visit({object, *rect, state.placement, state.blocksRaycasts, state.interactable});
    // Comes after the visit, so a mask clips its children and not the graphics on its own object.
    if (const RectMask* mask = object.Get<RectMask>(); mask != nullptr && mask->enabled()) {
        // Starts inside out, so the first corner sets both ends. All four corners are needed
        // because the rectangle may be rotated: a square of 100 turned by 45 degrees needs a box
        // about 141 wide.
        Rect bounds{Vec2(1e30f), Vec2(-1e30f)};
        const Rect local = rect->rect();
        for (Vec2 corner :
             {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
            const Vec2 point(state.placement.matrix * glm::vec4(corner, 0.0f, 1.0f));
            bounds.min = glm::min(bounds.min, point);
            bounds.max = glm::max(bounds.max, point);
        }
        // Intersecting means that an inner mask can narrow the outer clip but not widen it.
        state.placement.clip = state.placement.clip.Intersect(bounds);
        if (within && !state.placement.clip.Contains(*within)) return;  // all below is cut off there
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject& child = object.child(i);
        if (child.activeInHierarchy()) Walk(child, state, false, within, visit);
    }
}

}  // namespace

void WalkCanvas(Canvas& canvas, const std::function<void(const UiVisit&)>& visit,
                std::optional<Vec2> within) {
    WalkState root;
    root.placement.pixelsPerUnit = canvas.scale();
    Walk(canvas.gameObject(), root, true, within, visit);
}

bool GroupsAllowInteraction(const GameObject& object) {
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (const UiGroup* group = at->Get<UiGroup>();
            group != nullptr && group->enabled() && !group->interactable)
            return false;
        // Checked after the group, so a group on the canvas object itself still counts, while
        // those above the canvas do not. The walk starts at the same place.
        if (at->Get<Canvas>() != nullptr) break;
    }
    return true;
}

Ui::Ui(World& world) : _world(world), _events(*this) {
    _stages.push_back(world.stages().Add(
        FrameStage::Present, "ui layout", [this] { LayOut(); }, LAYOUT_ORDER));
    _stages.push_back(world.stages().Add(
        FrameStage::Present, "ui drawing", [this] { Draw(); }, DRAW_ORDER));
}

Ui::~Ui() {
    // The callbacks hold this object, or use its members, so they must not stay registered after
    // it is gone.
    for (StageId id : _stages) _world.stages().Remove(id);
}

void Ui::Screen(glm::ivec2 size, PixelRect safeArea) {
    _screen = size;
    _safeArea = safeArea;
}

// The queue is held by reference and must live as long as the stage does. It is cleared after
// handling, so no touch is handled twice.
void Ui::AttachTouches(TouchQueue& touches) {
    _stages.push_back(_world.stages().Add(
        FrameStage::Input, "ui touches",
        [this, &touches] {
            _events.Handle(touches.events());
            touches.Clear();
        },
        INPUT_ORDER));
}

const std::vector<Canvas*>& Ui::canvases() {
    // Sorted on each call: a canvas may change its order at any time, and canvases are few.
    std::stable_sort(_canvases.begin(), _canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return _canvases;
}

void Ui::LayOut() {
    // A copy: laying out never enables a canvas, but a walk must not see the list change.
    const std::vector<Canvas*> list = canvases();
    for (Canvas* canvas : list) canvas->LayOut();
}

UiHit Ui::Raycast(Vec2 screen) {
    const std::vector<Canvas*> list = canvases();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Canvas& canvas = **it;
        // Put into canvas units, the space of the placements' matrices and clips.
        const Vec2 point = canvas.ScreenToCanvas(screen);
        UiHit hit;
        WalkCanvas(
            canvas,
            [&](const UiVisit& visit) {
                // The interactable flag is not asked here, so a control that a group has disabled
                // still catches the touch and shields what lies behind it.
                if (!visit.blocksRaycasts || !visit.placement.clip.Contains(point)) return;
                for (std::size_t i = 0; i < visit.object.behaviourCount(); ++i) {
                    auto* graphic = dynamic_cast<Graphic*>(&visit.object.behaviour(i));
                    if (graphic == nullptr || !graphic->isActiveAndEnabled() || !graphic->raycastTarget)
                        continue;
                    const glm::mat4& m = visit.placement.matrix;
                    // A matrix without area has no inverse, and the next line would divide by
                    // zero.
                    if (std::abs(m[0][0] * m[1][1] - m[0][1] * m[1][0]) < 1e-12f) continue;  // scaled flat
                    const Vec2 local(glm::inverse(m) * glm::vec4(point, 0.0f, 1.0f));
                    // A later hit replaces an earlier one, since what is visited later is drawn on
                    // top.
                    if (visit.rect.rect().Contains(local) && graphic->Hit(local)) hit = {graphic, &canvas};
                }
            },
            point);
        if (hit.graphic != nullptr) return hit;
    }
    return {};
}

void Ui::Draw() {
    Graphics* graphics = _world.Module<RenderWorld>().graphics();
    // Without graphics nothing is drawn, and the counters keep their last values.
    if (graphics == nullptr) return;
    const glm::ivec2 screen = graphics->screenSize();
    const int callsBefore = graphics->drawCalls();
    _lastQuads = 0;
    _lastTextures = 0;
    // Drawing order alone decides what covers what, so depth is neither tested nor written.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    const std::vector<Canvas*> list = canvases();
    for (Canvas* canvas : list) {
        // One mesh serves all canvases in turn, so its counts are added up before the next canvas
        // clears it.
        _mesh.Clear();
        WalkCanvas(*canvas, [&](const UiVisit& visit) {
            for (std::size_t i = 0; i < visit.object.behaviourCount(); ++i) {
                auto* graphic = dynamic_cast<Graphic*>(&visit.object.behaviour(i));
                if (graphic == nullptr || !graphic->isActiveAndEnabled() || visit.placement.alpha <= 0.0f)
                    continue;
                _mesh.Begin(graphics->whiteTexture(), visit.placement);
                graphic->Emit(_mesh);
            }
        });
        _lastQuads += _mesh.quadCount();
        _lastTextures += _mesh.textureCount();
        const float scale = canvas->scale();
        // Canvas units are scaled to pixels first and then projected: at scale 3, x = 100 lands on
        // pixel 300.
        const glm::mat4 projection =
            PixelProjection(screen) * glm::scale(glm::mat4(1.0f), glm::vec3(scale, scale, 1.0f));
        _mesh.Draw(graphics->batch(), graphics->spriteMaterial(), projection);
    }
    glDepthMask(GL_TRUE);
    // The difference leaves out draw calls made before the ui in the same count.
    _lastDrawCalls = graphics->drawCalls() - callsBefore;
}

void Ui::Add(Canvas& canvas) {
    Join(_canvases, canvas);
}
void Ui::Remove(Canvas& canvas) {
    Leave(_canvases, canvas);
}
void Ui::Add(Selectable& selectable) {
    Join(_selectables, selectable);
}
void Ui::Remove(Selectable& selectable) {
    Leave(_selectables, selectable);
}

}  // namespace engine
