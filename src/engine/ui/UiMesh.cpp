#include "engine/ui/UiMesh.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float FLAT = 1e-8f;  // twice an area below this is a line: no basis for uv

/// uv as an affine function of position, from three corners of the quad.
struct UvMap {
    Vec2 origin, uvOrigin, u, v;  // position = origin + s*u + t*v
    Vec2 uvU, uvV;
    float determinant;

    Vec2 At(Vec2 point) const {
        const Vec2 d = point - origin;
        const float s = (d.x * v.y - d.y * v.x) / determinant;
        const float t = (u.x * d.y - u.y * d.x) / determinant;
        return uvOrigin + s * uvU + t * uvV;
    }
};

bool MakeUvMap(const Corners<Vec2>& p, const Corners<Vec2>& uv, UvMap& map) {
    // A triangle is a quad with its last two corners equal; try the other corner for it.
    for (int third : {3, 2}) {
        const Vec2 u = p[1] - p[0], v = p[third] - p[0];
        const float determinant = u.x * v.y - u.y * v.x;
        if (std::abs(determinant) > FLAT) {
            map = {p[0], uv[0], u, v, uv[1] - uv[0], uv[third] - uv[0], determinant};
            return true;
        }
    }
    return false;
}

}  // namespace

void UiMesh::Clear() {
    _vertices.clear();
    _runs.clear();
    _texture = nullptr;
}

void UiMesh::Begin(const Texture& texture, const UiPlacement& placement) {
    _texture = &texture;
    _placement = placement;
    _runStarted = false;
}

void UiMesh::Quad(const Corners<Vec2>& corners, const Corners<Vec2>& uvs, Color color) {
    if (_texture == nullptr) return;
    Corners<Vec2> placed;
    Rect bounds{Vec2(1e30f), Vec2(-1e30f)};
    for (std::size_t i = 0; i < 4; ++i) {
        placed[i] = Vec2(_placement.matrix * glm::vec4(corners[i], 0.0f, 1.0f));
        bounds.min = glm::min(bounds.min, placed[i]);
        bounds.max = glm::max(bounds.max, placed[i]);
    }
    const Rect& clip = _placement.clip;
    if (!bounds.Overlaps(clip)) return;
    Corners<Vec2> uv = uvs;
    const bool inside = clip.Contains(bounds.min) && clip.Contains(bounds.max);
    if (!inside) {
        UvMap map;
        if (!MakeUvMap(placed, uvs, map)) return;
        for (std::size_t i = 0; i < 4; ++i) {
            placed[i] = glm::clamp(placed[i], clip.min, clip.max);
            uv[i] = map.At(placed[i]);
        }
        bounds = bounds.Intersect(clip);
    }
    color.a *= _placement.alpha;
    if (color.a <= 0.0f) return;
    const std::uint32_t packed = PackColor(color);
    // A run for each Begin: the bounds of one graphic overlap far less than those of many.
    if (!_runStarted) {
        _runs.push_back({_texture, _vertices.size(), 0, bounds, 0});
        _runStarted = true;
    }
    Run& run = _runs.back();
    for (std::size_t i = 0; i < 4; ++i) _vertices.push_back({glm::vec3(placed[i], 0.0f), uv[i], packed});
    run.count += 4;
    run.bounds = {glm::min(run.bounds.min, bounds.min), glm::max(run.bounds.max, bounds.max)};
}

std::size_t UiMesh::textureCount() const {
    std::vector<const Texture*> seen;
    for (const Run& run : _runs)
        if (std::find(seen.begin(), seen.end(), run.texture) == seen.end()) seen.push_back(run.texture);
    return seen.size();
}

void UiMesh::Rectangle(const Rect& rect, Vec2 uvMin, Vec2 uvMax, Color color) {
    Quad({rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)},
         {uvMin, Vec2(uvMax.x, uvMin.y), uvMax, Vec2(uvMin.x, uvMax.y)}, color);
}

void UiMesh::Draw(SpriteBatch& batch, const Material& material, const glm::mat4& viewProjection) {
    if (_runs.empty()) return;
    // A run must be drawn after every earlier run it overlaps; among those, one of its own
    // texture can share its draw, any other must come a layer before.
    for (std::size_t i = 0; i < _runs.size(); ++i) {
        int layer = 0;
        for (std::size_t j = 0; j < i; ++j) {
            if (!_runs[j].bounds.Overlaps(_runs[i].bounds)) continue;
            layer = std::max(layer, _runs[j].layer + (_runs[j].texture == _runs[i].texture ? 0 : 1));
        }
        _runs[i].layer = layer;
    }
    std::vector<const Run*> order;
    order.reserve(_runs.size());
    for (const Run& run : _runs) order.push_back(&run);
    std::stable_sort(order.begin(), order.end(), [](const Run* a, const Run* b) {
        if (a->layer != b->layer) return a->layer < b->layer;
        return a->texture->id() < b->texture->id();
    });
    batch.Begin(viewProjection);
    for (const Run* run : order) {
        batch.Use(material, *run->texture);
        for (std::size_t v = run->first; v < run->first + run->count; v += 4)
            batch.Quad(_vertices[v], _vertices[v + 1], _vertices[v + 2], _vertices[v + 3]);
    }
    batch.End();
}

}  // namespace engine
