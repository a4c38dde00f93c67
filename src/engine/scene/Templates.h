#pragma once
/// Named recipes of object trees: the registry that content files fill and the pool draws on.
/// A builder receives a fresh root object (named after the template) and adds its children,
/// behaviours and settings; nothing of the tree is created or enabled before the outermost
/// builder returns, so settings are in place before any callback. Builders may instantiate other
/// templates.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class GameObject;
class Scene;
class World;

using TemplateBuilder = std::function<void(GameObject& root)>;
/// Builds the member of a family named by the rest of the template's name after its prefix.
using FamilyBuilder = std::function<void(GameObject& root, std::string_view member)>;

class Templates final {
public:
    explicit Templates(World& world) : _world(world) {}

    /// Replaces any template of the same name.
    void Register(std::string name, TemplateBuilder builder);
    /// Every name that starts with the prefix and goes on past it is a template of this family
    /// (content names its members: "Views/Enemies/" + an enemy's model). A template registered
    /// by its full name wins over a family; among families the longest prefix wins.
    void RegisterFamily(std::string prefix, FamilyBuilder builder);
    bool Has(std::string_view name) const;

    /// The new tree's root, or null (and logged) for an unknown name.
    GameObject* Instantiate(std::string_view name, GameObject& parent);
    GameObject* Instantiate(std::string_view name, Scene& scene);

private:
    friend class Pool;

    /// With active false the root is left inactive, so nothing of it wakes yet.
    GameObject* Make(std::string_view name, GameObject* parent, Scene* scene, bool active);

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    /// The builder of that name, a family's bound to its member, or none.
    TemplateBuilder Find(std::string_view name) const;

    World& _world;
    std::unordered_map<std::string, TemplateBuilder, Hash, std::equal_to<>> _builders;
    std::unordered_map<std::string, FamilyBuilder, Hash, std::equal_to<>> _families;
};

}  // namespace engine
