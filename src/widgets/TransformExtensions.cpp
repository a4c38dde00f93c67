#include "widgets/TransformExtensions.h"

#include "engine/scene/World.h"

#include <vector>

namespace TransformExtensions {

engine::GameObject& Clear(engine::GameObject& object) {
    for (std::size_t i = 0; i < object.childCount(); ++i) object.child(i).Destroy();
    return object;
}

engine::GameObject* FindDeepChild(engine::GameObject& searchRoot, std::string_view name) {
    if (engine::GameObject* direct = searchRoot.FindChild(name)) return direct;
    for (std::size_t i = 0; i < searchRoot.childCount(); ++i) {
        if (engine::GameObject* found = FindDeepChild(searchRoot.child(i), name)) return found;
    }
    return nullptr;
}

engine::GameObject* FindChildByPath(engine::World& world, engine::GameObject* root, std::string_view path,
                                    std::string_view separators) {
    if (separators.empty()) separators = DEFAULT_PATH_SEPARATORS;
    std::vector<std::string> nodes;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of(separators, start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) nodes.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return FindChildByPath(world, root, nodes);
}

engine::GameObject* FindChildByPath(engine::World& world, engine::GameObject* root,
                                    std::span<const std::string> pathNodes) {
    std::size_t node = 0;
    if (root == nullptr) {
        if (pathNodes.empty()) return nullptr;
        root = world.FindActiveObject(pathNodes[0]);
        node = 1;
    }
    for (; root != nullptr; ++node) {
        if (node == pathNodes.size()) return root;
        root = FindDeepChild(*root, pathNodes[node]);
    }
    return nullptr;
}

}  // namespace TransformExtensions
