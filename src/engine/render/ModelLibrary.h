#pragma once
/// The models and clips of the resource folder ("Models/<name>.json", "Clips/<name>.json"), read
/// the first time a name is asked for and kept for the world's life, so every copy of a model
/// shares its parts' triangles (and so one instanced draw a part). Needs no GL context: the
/// triangles go to the GPU when they are first drawn. A world without resources has no models.

#include "engine/motion/ClipFile.h"
#include "engine/render/ModelFile.h"
#include "engine/scene/World.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class ModelLibrary final : public WorldModule {
public:
    explicit ModelLibrary(World& world) : _world(world) {}
    static ModelLibrary& Of(World& world) { return world.Module<ModelLibrary>(); }

    /// Null, logged once, when the folder has no such model or it does not read.
    const Model* FindModel(std::string_view name);
    /// Null when the model has no clips (that is no mistake: walls stand still).
    const ModelClips* FindClips(std::string_view name);

    /// Builds the model of that name under root as BuildModel does; false, with nothing built,
    /// when there is no such model.
    bool Build(std::string_view name, GameObject& root);

    /// Adds a model made in code or by a test under its name, in place of any read one.
    void Add(Model model);

private:
    World& _world;
    std::map<std::string, std::unique_ptr<Model>, std::less<>> _models;  // null: looked for, absent
    std::map<std::string, std::unique_ptr<ModelClips>, std::less<>> _clips;
};

/// Makes the parts as children of `root` at their rest pose, each object named as its part with a
/// MeshRenderer of its triangles, and a BlobShadow on the root when the model has one and
/// `shadow` is set (a caller that moves the shadow itself leaves it out). The model must outlive
/// the objects and the graphics that draw them.
void BuildModel(const Model& model, GameObject& root, bool shadow = true);

}  // namespace engine
