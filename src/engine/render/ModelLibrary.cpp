/*
 * Keeps one entry per model name, filled in stages. Lookups by name go through Load, which reads
 * the model and its clips on the first request and stores an entry even when nothing was found, so
 * the files are tried once. Build adds the GPU meshes and Controller the animator controllers when
 * first needed. Entries are never removed, so what callers borrow lasts as long as the library.
 */
#include "engine/render/ModelLibrary.h"

#include "engine/core/Loads.h"
#include "engine/core/Log.h"
#include "engine/render/RenderWorld.h"

#include <fmt/format.h>

namespace engine {

ModelLibrary::Entry& ModelLibrary::Load(std::string_view name) {
    if (auto found = _entries.find(name); found != _entries.end()) return *found->second;
    auto entry = std::make_unique<Entry>();
    if (const Resources* resources = _world.resources()) {
        std::string error;
        if (auto text = resources->Read(fmt::format("Models/{}.json", name), &error)) {
            if (auto model = ReadModel(*text, &error))
                entry->model = std::make_unique<Model>(std::move(*model));
            else
                Log::WriteOnce(LogLevel::Error, fmt::format("The model '{}' can't be read: {}", name, error));
        }
        // Read without an error string, since a model may have no clips; only a clip file that is
        // there but does not parse is logged.
        if (auto text = resources->Read(fmt::format("Clips/{}.json", name))) {
            if (auto clips = ReadClips(*text, &error))
                entry->clips = std::move(*clips);
            else
                Log::WriteOnce(LogLevel::Error,
                               fmt::format("The clips of '{}' can't be read: {}", name, error));
        }
    }
    return *_entries.emplace(std::string(name), std::move(entry)).first->second;
}

const Model* ModelLibrary::Find(std::string_view name) {
    const Model* model = Load(name).model.get();
    if (!model) Log::WriteOnce(LogLevel::Warning, fmt::format("There is no model '{}'", name));
    return model;
}

bool ModelLibrary::Has(std::string_view name) {
    return Load(name).model != nullptr;
}

const ModelClips& ModelLibrary::Clips(std::string_view name) {
    return Load(name).clips;
}

bool ModelLibrary::Build(std::string_view name, GameObject& root) {
    Entry& entry = Load(name);
    if (!entry.model) return Find(name) != nullptr;  // says which model is missing
    // Graphics may be attached after the first build. The meshes are then made by the next build,
    // while copies built earlier stay without renderers.
    if (!entry.meshes && _world.Module<RenderWorld>().graphics() != nullptr) {
        entry.meshes = std::make_unique<ModelMeshes>(*entry.model);
        ++Loads::Counted().meshes;
    }
    BuildModel(*entry.model, entry.meshes.get(), root);
    return true;
}

const AnimatorController& ModelLibrary::Controller(std::string_view model, std::string_view recipeName,
                                                   const ControllerRecipe& recipe) {
    // The recipe runs only when its name is new for this model. A different recipe under a name
    // already used gets the first one's controller, so the name must identify the recipe.
    Entry& entry = Load(model);
    auto found = entry.controllers.find(recipeName);
    if (found == entry.controllers.end())
        found =
            entry.controllers
                .emplace(std::string(recipeName), std::make_unique<AnimatorController>(recipe(entry.clips)))
                .first;
    return *found->second;
}

bool ModelLibrary::Add(Model model, ModelClips clips) {
    // A name counts as known once any lookup has asked for it, even if no model was found, because
    // Load keeps the empty entry. Models added by hand must therefore come before the first
    // request for them.
    if (_entries.contains(model.name)) return false;
    auto entry = std::make_unique<Entry>();
    // Copied first, because the model is moved from on the next line.
    const std::string name = model.name;
    entry->model = std::make_unique<Model>(std::move(model));
    entry->clips = std::move(clips);
    _entries.emplace(name, std::move(entry));
    return true;
}

}  // namespace engine
