#pragma once
/// The content compiler's asset stages: models, clips, particle effects, SVG sprites and sound
/// recipes, and the views made of them, each in a folder of its own below content/ (models/,
/// clips/, effects/, sprites/, sounds/, views/), one asset a file, named by its file name. Each stage checks
/// its files and makes the resource files the engine's loaders read (ModelFile.h, ClipFile.h,
/// ParticleEffectFile.h, SpriteIndex.h, and WAV files for the sound device).

#include "content/Diagnostics.h"
#include "content/Fields.h"

#include "engine/render/Color.h"
#include "engine/scene/Transform.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace content {

/// The folders below content/ that hold assets, not records: the record reader leaves them alone.
bool IsAssetFolder(std::string_view folder);

/// A model's parts at rest, by name: what its clips move, from where.
struct PartPose {
    engine::Vec3 position{0.0f};
    engine::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vec3 scale{1.0f};
};

struct Assets {
    /// The files made, by path in the resource folder ("Models/Hero.json"), whole.
    std::map<std::string, std::string> files;
    /// The names of each kind of asset ("model", "sprite", "effect", "sound", "clip"), for
    /// references to resolve.
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> names;
    std::map<std::string, std::map<std::string, PartPose, std::less<>>, std::less<>> models;
    /// The shared colours of content/models/palette.toml, by name.
    std::map<std::string, engine::Color, std::less<>> palette;

    bool Has(std::string_view kind, std::string_view name) const;
};

/// Reads every asset folder below `folder`; mistakes go to the context's diagnostics.
Assets CompileAssets(const std::filesystem::path& folder, Context& context);

/// The resource folders the asset stages fill: files in them that `assets` did not make are stale.
const std::vector<std::string>& AssetResourceFolders();

/// The readers of each folder, in the order they run (sprites before the effects that name them,
/// models before their clips).
namespace AssetStages {
void Palette(const std::filesystem::path& file, Context& context, Assets& assets);
void Sprites(const std::filesystem::path& folder, Context& context, Assets& assets);
void Models(const std::filesystem::path& folder, Context& context, Assets& assets);
void Clips(const std::filesystem::path& folder, Context& context, Assets& assets);
void Effects(const std::filesystem::path& folder, Context& context, Assets& assets);
void Sounds(const std::filesystem::path& folder, Context& context, Assets& assets);
/// Room looks and the looks of bullets, drops and characters, after the models they name.
void Views(const std::filesystem::path& folder, Context& context, Assets& assets);
}  // namespace AssetStages

/// Values of asset files, checked; each reports its own mistake and gives none.
namespace AssetValue {
/// A name usable as an asset's name: a letter, then letters, digits and underscores.
bool IsName(std::string_view name);
/// "#rrggbb", "#rrggbbaa" or a name of the palette.
std::optional<engine::Color> Colour(Fields& fields, const Assets& assets, std::string_view key,
                                    bool required = false);
/// [x, y, z] (or a single number for all three with `uniform`).
std::optional<engine::Vec3> Vec3(Fields& fields, std::string_view key, bool uniform = false);
/// A [low, high] pair, or one number for both.
std::optional<std::pair<float, float>> Range(Fields& fields, std::string_view key);
/// Refuses a number below `low` (a mistake at the key).
std::optional<double> AtLeast(Fields& fields, std::string_view key, double low, bool required = false);
/// The files of one extension directly in a folder, sorted; none when the folder is absent.
std::vector<std::filesystem::path> FilesOf(const std::filesystem::path& folder, std::string_view extension);
/// The asset's name from its file, or none after refusing a file name that is not a name.
std::optional<std::string> NameOf(const std::filesystem::path& file, Context& context);
/// A float as the double of its shortest decimal text: files read as they were written.
double Tidy(float value);
Json Vec3Json(engine::Vec3 value);
Json QuatJson(engine::Quat value);
Json ColourJson(engine::Color value);
}  // namespace AssetValue

}  // namespace content
