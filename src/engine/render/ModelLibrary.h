#pragma once
/// The models of a world's resource folder ("Models/<name>.json" with "Clips/<name>.json"), read
/// on first use and kept for the world's life, so every copy of a model shares one tree of parts,
/// one set of clips, one set of meshes and the animator controllers made for it. Views and tools
/// build models through it by name:
///
///     ModelLibrary::Of(world).Build("Hero", body);
///
/// Meshes are made on the GPU the first time a model is built while the world draws (graphics
/// attached); a model built without graphics gets its parts without meshes, which animate and
/// place things alike but draw nothing, as the playtest driver wants without --render.

#include "engine/motion/Animator.h"
#include "engine/motion/ClipFile.h"
#include "engine/render/ModelFile.h"
#include "engine/scene/World.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class ModelLibrary final : public WorldModule {
public:
    explicit ModelLibrary(World& world) : _world(world) {}
    static ModelLibrary& Of(World& world) { return world.Module<ModelLibrary>(); }

    /// The model of that name, or null (logged once) when the resource folder has none.
    const Model* Find(std::string_view name);
    /// Its clips; empty when it has no clip file.
    const ModelClips& Clips(std::string_view name);

    /// Makes the model's parts under root at their rest pose, with the blob shadow; false (and
    /// nothing made) for an unknown model.
    bool Build(std::string_view name, GameObject& root);

    /// The controller that `recipe` makes from the model's clips, made once per model and recipe
    /// name and kept as long as the library, so animators may borrow it.
    using ControllerRecipe = std::function<AnimatorController(const ModelClips& clips)>;
    const AnimatorController& Controller(std::string_view model, std::string_view recipeName,
                                         const ControllerRecipe& recipe);

    /// A model that is not read from the resource folder (tools, tests), under its own name;
    /// false, and nothing changed, when that name is already known, since built copies borrow it.
    bool Add(Model model, ModelClips clips = {});

private:
    struct Entry {
        std::unique_ptr<Model> model;  // null when the resource folder has no such model
        ModelClips clips;
        std::unique_ptr<ModelMeshes> meshes;
        std::map<std::string, std::unique_ptr<AnimatorController>, std::less<>> controllers;
    };

    Entry& Load(std::string_view name);

    World& _world;
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> _entries;
};

}  // namespace engine
