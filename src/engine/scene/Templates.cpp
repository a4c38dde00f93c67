/*
 * Keeps builders in two maps, by full name and by prefix, and turns a name into an object tree.
 * Find picks the builder; Make creates the root under a parent or in a scene and runs the builder
 * on it inside a build scope.
 */
#include "engine/scene/Templates.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

void Templates::Register(std::string name, TemplateBuilder builder) {
    _builders.insert_or_assign(std::move(name), std::move(builder));
}

void Templates::RegisterFamily(std::string prefix, FamilyBuilder builder) {
    _families.insert_or_assign(std::move(prefix), std::move(builder));
}

bool Templates::Has(std::string_view name) const {
    return static_cast<bool>(Find(name));
}

TemplateBuilder Templates::Find(std::string_view name) const {
    if (auto found = _builders.find(name); found != _builders.end()) return found->second;
    const std::pair<const std::string, FamilyBuilder>* best = nullptr;
    for (const auto& family : _families) {
        const std::string& prefix = family.first;
        // With families "A/" and "A/B/", the name "A/B/c" matches both and the longer prefix gets
        // the member "c"; "A/B/" itself matches only "A/", with the member "B/".
        if (name.size() > prefix.size() && name.starts_with(prefix) &&
            (!best || prefix.size() > best->first.size()))
            best = &family;
    }
    if (!best) return nullptr;
    // The member is copied into a string, as the returned builder may outlive the caller's view of
    // the name.
    return [builder = best->second, member = std::string(name.substr(best->first.size()))](GameObject& root) {
        builder(root, member);
    };
}

GameObject* Templates::Instantiate(std::string_view name, GameObject& parent) {
    return Make(name, &parent, nullptr, true);
}

GameObject* Templates::Instantiate(std::string_view name, Scene& scene) {
    return Make(name, nullptr, &scene, true);
}

GameObject* Templates::Make(std::string_view name, GameObject* parent, Scene* scene, bool active) {
    TemplateBuilder builder = Find(name);  // a copy: the builder may register templates
    if (!builder) {
        Log::Error("No template is called '{}'", name);
        return nullptr;
    }
    World::BuildScope build(_world);
    GameObject& root = parent ? parent->CreateChild(std::string(name)) : scene->CreateRoot(std::string(name));
    // Done inside the scope, while the root is still unbuilt, so closing the scope finds it
    // inactive.
    if (!active) root.SetActive(false);
    builder(root);
    return &root;
}

}  // namespace engine
