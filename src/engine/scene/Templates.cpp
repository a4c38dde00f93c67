#include "engine/scene/Templates.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

void Templates::Register(std::string name, TemplateBuilder builder) {
    _builders.insert_or_assign(std::move(name), std::move(builder));
}

bool Templates::Has(std::string_view name) const {
    return _builders.find(name) != _builders.end();
}

GameObject* Templates::Instantiate(std::string_view name, GameObject& parent) {
    return Make(name, &parent, nullptr, true);
}

GameObject* Templates::Instantiate(std::string_view name, Scene& scene) {
    return Make(name, nullptr, &scene, true);
}

GameObject* Templates::Make(std::string_view name, GameObject* parent, Scene* scene, bool active) {
    auto found = _builders.find(name);
    if (found == _builders.end()) {
        Log::Error("No template is called '{}'", name);
        return nullptr;
    }
    TemplateBuilder builder = found->second;  // a copy: the builder may register templates
    World::BuildScope build(_world);
    GameObject& root = parent ? parent->CreateChild(std::string(name)) : scene->CreateRoot(std::string(name));
    if (!active) root.SetActive(false);
    builder(root);
    return &root;
}

}  // namespace engine
