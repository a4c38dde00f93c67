#pragma once
/// Reads a compiled model ("Models/<name>.json", made by the content compiler) into a tree of
/// named parts, each with the mesh of its own primitives, and builds it as objects for the
/// instanced renderer. The file:
///
///     {"name": "hero", "shadow": 1.1, "parts": [{"name": "body", "position": [x, y, z],
///       "rotation": [x, y, z, w], "scale": [x, y, z],
///       "shapes": [{"shape": "capsule", "position": [...], "rotation": [...], "size": [...],
///                   "color": [r, g, b, a]}],
///       "parts": [...]}]}
///
/// Lengths are world units, height is negative z and a model faces +y (heading 0). A shape's size
/// scales the unit primitive of Mesh.h. Part names are unique within a model, so clips and game
/// code find a part by name.

#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

struct ModelPart {
    std::string name;
    Vec3 position{0.0f};  // the rest pose, local to the parent part
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 scale{1.0f};
    MeshData mesh;  // in the part's own space; empty for a part that only carries others
    std::vector<ModelPart> parts;
};

struct Model {
    std::string name;
    float shadow = 0.0f;  // diameter of the blob shadow under it; 0 for none
    std::vector<ModelPart> parts;

    /// The part of that name anywhere in the tree, or null.
    const ModelPart* Find(std::string_view part) const;
};

/// The model of a file, or none with the reason in `error` when it is not a model file.
std::optional<Model> ReadModel(std::string_view json, std::string* error = nullptr);

/// A model's meshes on the GPU, one per part that has primitives; made once per model and shared by
/// every copy of it (so equal parts are drawn in one instanced call). Needs a current GL context.
class ModelMeshes final {
public:
    explicit ModelMeshes(const Model& model);

    const Model& model() const { return *_model; }
    /// Null for a part without primitives.
    const Mesh* Find(std::string_view part) const;

private:
    const Model* _model;  // borrowed; outlives the meshes
    std::map<std::string, std::unique_ptr<Mesh>, std::less<>> _meshes;
};

/// Makes the parts as children of `root` at their rest pose, each object named as its part with
/// a MeshRenderer of its mesh, and a BlobShadow on the root when the model has one. The meshes
/// must outlive the objects.
void BuildModel(const ModelMeshes& meshes, GameObject& root);
/// The same with meshes when given; without them the parts carry no renderers (no drawing).
void BuildModel(const Model& model, const ModelMeshes* meshes, GameObject& root);

}  // namespace engine
