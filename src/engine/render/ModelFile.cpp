/*
 * Parses a model's JSON into a tree of parts, then turns that tree into GPU meshes and game
 * objects. Reading bakes all the shapes of a part into one MeshData; ModelMeshes uploads these
 * under the part names, and BuildModel walks the same tree and looks each mesh up by name. The
 * reading helpers report bad input by throwing json exceptions, which ReadModel catches, so a
 * malformed part gives no model rather than half of one.
 */
#include "engine/render/ModelFile.h"

#include "engine/motion/AssetJson.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

using nlohmann::json;

Primitive PrimitiveOf(const json& shape) {
    const std::string name = shape.get<std::string>();
    if (name == "box") return Primitive::Box;
    if (name == "cylinder") return Primitive::Cylinder;
    if (name == "cone") return Primitive::Cone;
    if (name == "sphere") return Primitive::Sphere;
    if (name == "capsule") return Primitive::Capsule;
    // Thrown as a json exception because that is the type ReadModel catches; another type would
    // pass it by.
    throw json::other_error::create(501, "unknown shape '" + name + "'", &shape);
}

ModelPart ReadPart(const json& in) {
    ModelPart part;
    part.name = in.at("name").get<std::string>();
    part.position = AssetJson::ReadVec3(in, "position", Vec3(0.0f));
    part.rotation = AssetJson::ReadQuat(in, "rotation");
    part.scale = AssetJson::ReadVec3(in, "scale", Vec3(1.0f));
    MeshBuilder builder;
    if (auto shapes = in.find("shapes"); shapes != in.end())
        for (const json& shape : shapes->get_ref<const json::array_t&>()) {
            // Applies right to left: size, then rotation, then position. A box of size (2, 1, 1)
            // turned a quarter about z is therefore 2 long along y, and its position is not scaled
            // or turned.
            const glm::mat4 placement =
                glm::translate(glm::mat4(1.0f), AssetJson::ReadVec3(shape, "position", Vec3(0.0f))) *
                glm::mat4_cast(AssetJson::ReadQuat(shape, "rotation")) *
                glm::scale(glm::mat4(1.0f), AssetJson::ReadVec3(shape, "size", Vec3(1.0f)));
            // A shape must name its kind and colour, as at() throws when the key is absent, while
            // position and size fall back to 0 and 1.
            builder.Add(PrimitiveOf(shape.at("shape")), placement, AssetJson::ReadVec4(shape.at("color")));
        }
    part.mesh = builder.Take();
    if (auto children = in.find("parts"); children != in.end())
        for (const json& child : children->get_ref<const json::array_t&>())
            part.parts.push_back(ReadPart(child));
    return part;
}

// Searches depth first, a part before its children, and the first match wins.
const ModelPart* FindIn(const std::vector<ModelPart>& parts, std::string_view name) {
    for (const ModelPart& part : parts) {
        if (part.name == name) return &part;
        if (const ModelPart* found = FindIn(part.parts, name)) return found;
    }
    return nullptr;
}

void MakeMeshes(const std::vector<ModelPart>& parts,
                std::map<std::string, std::unique_ptr<Mesh>, std::less<>>& meshes) {
    for (const ModelPart& part : parts) {
        // Parts without triangles get no entry, which is what makes Find return null for them. The
        // map keeps the first mesh under a name, so each part gets its own only while names are
        // unique.
        if (!part.mesh.indices.empty()) meshes.emplace(part.name, std::make_unique<Mesh>(part.mesh));
        MakeMeshes(part.parts, meshes);
    }
}

void BuildParts(const ModelMeshes* meshes, const std::vector<ModelPart>& parts, GameObject& parent) {
    for (const ModelPart& part : parts) {
        // Each object hangs under its parent part's object, so the local pose from the file can be
        // set as it stands.
        GameObject& object = parent.CreateChild(part.name);
        object.transform().localPosition(part.position);
        object.transform().localRotation(part.rotation);
        object.transform().localScale(part.scale);
        if (const Mesh* mesh = meshes ? meshes->Find(part.name) : nullptr)
            object.AddBehaviour<MeshRenderer>(*mesh);
        BuildParts(meshes, part.parts, object);
    }
}

}  // namespace

const ModelPart* Model::Find(std::string_view part) const {
    return FindIn(parts, part);
}

std::optional<Model> ReadModel(std::string_view text, std::string* error) {
    try {
        const json in = json::parse(text);
        Model model;
        model.name = in.at("name").get<std::string>();
        // A missing shadow reads as 0, which BuildModel takes as none; a value of the wrong type
        // throws and fails the whole read.
        model.shadow = in.value("shadow", 0.0f);
        for (const json& part : in.at("parts").get_ref<const json::array_t&>())
            model.parts.push_back(ReadPart(part));
        return model;
    } catch (const json::exception& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

// Keeps the model's address, so the model must stay where it is as well as stay alive.
ModelMeshes::ModelMeshes(const Model& model) : _model(&model) {
    MakeMeshes(model.parts, _meshes);
}

const Mesh* ModelMeshes::Find(std::string_view part) const {
    auto found = _meshes.find(part);
    return found == _meshes.end() ? nullptr : found->second.get();
}

void BuildModel(const ModelMeshes& meshes, GameObject& root) {
    BuildModel(meshes.model(), &meshes, root);
}

void BuildModel(const Model& model, const ModelMeshes* meshes, GameObject& root) {
    if (model.shadow > 0.0f) root.AddBehaviour<BlobShadow>(model.shadow);
    BuildParts(meshes, model.parts, root);
}

}  // namespace engine
