#include "engine/render/ModelLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace engine {
namespace {

void BuildParts(const std::vector<ModelPart>& parts, GameObject& parent) {
    for (const ModelPart& part : parts) {
        GameObject& object = parent.CreateChild(part.name);
        object.transform().localPosition(part.position);
        object.transform().localRotation(part.rotation);
        object.transform().localScale(part.scale);
        if (!part.mesh.indices.empty()) object.AddBehaviour<MeshRenderer>(part.mesh);
        BuildParts(part.parts, object);
    }
}

}  // namespace

const Model* ModelLibrary::FindModel(std::string_view name) {
    if (auto found = _models.find(name); found != _models.end()) return found->second.get();
    std::unique_ptr<Model>& slot = _models[std::string(name)];
    const Resources* resources = _world.resources();
    if (resources == nullptr) return nullptr;
    std::string error;
    const std::optional<std::string> text = resources->Read(fmt::format("Models/{}.json", name), &error);
    if (!text) {
        Log::Warning("No model '{}': {}", name, error);
        return nullptr;
    }
    std::optional<Model> model = ReadModel(*text, &error);
    if (!model) {
        Log::Warning("Model '{}' does not read: {}", name, error);
        return nullptr;
    }
    slot = std::make_unique<Model>(std::move(*model));
    return slot.get();
}

const ModelClips* ModelLibrary::FindClips(std::string_view name) {
    if (auto found = _clips.find(name); found != _clips.end()) return found->second.get();
    std::unique_ptr<ModelClips>& slot = _clips[std::string(name)];
    const Resources* resources = _world.resources();
    if (resources == nullptr) return nullptr;
    const std::optional<std::string> text = resources->Read(fmt::format("Clips/{}.json", name));
    if (!text) return nullptr;
    std::string error;
    std::optional<ModelClips> clips = ReadClips(*text, &error);
    if (!clips) {
        Log::Warning("Clips of '{}' do not read: {}", name, error);
        return nullptr;
    }
    slot = std::make_unique<ModelClips>(std::move(*clips));
    return slot.get();
}

bool ModelLibrary::Build(std::string_view name, GameObject& root) {
    const Model* model = FindModel(name);
    if (model == nullptr) return false;
    BuildModel(*model, root);
    return true;
}

void ModelLibrary::Add(Model model) {
    std::string name = model.name;
    _models[std::move(name)] = std::make_unique<Model>(std::move(model));
}

void BuildModel(const Model& model, GameObject& root, bool shadow) {
    if (shadow && model.shadow > 0.0f) root.AddBehaviour<BlobShadow>(model.shadow);
    BuildParts(model.parts, root);
}

}  // namespace engine
