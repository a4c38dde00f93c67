#include "presentation/effects/EffectTemplates.h"

#include "battle/combat/EffectRequests.h"
#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffectFile.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Ui.h"
#include "library/LocalizationRecords.h"
#include "presentation/camera/CameraController.h"
#include "presentation/camera/FinalShader.h"
#include "presentation/effects/Effect.h"
#include "services/PrefabsAsset.h"
#include "services/SoundManager.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace EffectTemplates {

namespace {

// The floating text: a bold number that reads over anything on the floor.
constexpr float TEXT_EM = 0.9f;  // world units, at its full scale
constexpr int TEXT_PIXELS = 64;  // the glyphs' size in their atlas, drawn smaller
constexpr int TEXT_ORDER = 200;  // over every other quad of the room
constexpr engine::Color TEXT_SHADOW{0.05f, 0.04f, 0.1f, 1.0f};
constexpr engine::Vec3 SHADOW_OFFSET{0.05f, 0.0f, 0.06f};  // down and right, in the label's units
constexpr std::string_view FLOATING_CHARACTERS = "0123456789+-.";

// The ring's image: a band a third of its radius wide.
constexpr int RING_PIXELS = 128;
constexpr float RING_THICKNESS = 0.35f;

// The ring of an enemy's death: quick and small, so a fight full of deaths stays readable.
constexpr float DEATH_RING_TIME = 0.6f;   // seconds; the wisps are gone by then too
constexpr float DEATH_RING_SCALE = 3.2f;  // world units across at its end
constexpr float DEATH_RING_ALPHA = 0.9f;

// The lobbed glob: a ball of the shot's colour with its shadow running along the floor below it.
constexpr float GLOB_START_HEIGHT = 0.8f;  // world units: from the shooter's mouth
constexpr float GLOB_MAX_HEIGHT = 2.6f;
constexpr float GLOB_SIZE = 0.42f;
constexpr engine::Color GLOB_COLOR{0.55f, 0.9f, 0.3f, 1.0f};
constexpr float GLOB_SHADOW = 0.5f;

/// What the templates of one world share: the effects read from the content, the ring's image on
/// the GPU.
class EffectArt final : public engine::WorldModule {
public:
    explicit EffectArt(engine::World& world) : _world(world) {}
    static EffectArt& Of(engine::World& world) { return world.Module<EffectArt>(); }

    /// The content effect of that name, read on first use; none (logged once) when missing.
    const engine::ParticleEffect* Particles(std::string_view name) {
        auto found = _effects.find(name);
        if (found == _effects.end()) found = _effects.emplace(std::string(name), Read(name)).first;
        return found->second ? &*found->second : nullptr;
    }

    /// The ring of the distortion layer; null without graphics.
    const engine::Sprite* Ring() {
        if (_ring.texture == nullptr) {
            if (graphics() == nullptr) return nullptr;
            _ringTexture =
                std::make_unique<engine::Texture>(FinalShader::RingImage(RING_PIXELS, RING_THICKNESS));
            _ring = {.texture = _ringTexture.get(), .pixels = {RING_PIXELS, RING_PIXELS}};
        }
        return &_ring;
    }

    engine::Graphics* graphics() const {
        const auto* render = _world.FindModule<engine::RenderWorld>();
        return render != nullptr ? render->graphics() : nullptr;
    }

    engine::Font* Font() const {
        const auto* ui = _world.FindModule<engine::Ui>();
        return ui != nullptr && ui->fonts() != nullptr ? ui->fonts()->At(TEXT_PIXELS) : nullptr;
    }

    const engine::Sprite* Sprite(std::string_view name) const {
        const auto* ui = _world.FindModule<engine::Ui>();
        const engine::UiSprite* found =
            ui != nullptr && ui->sprites() != nullptr ? ui->sprites()->Find(name) : nullptr;
        return found != nullptr ? found->sprite : nullptr;
    }

private:
    std::optional<engine::ParticleEffect> Read(std::string_view name) const {
        const std::string resource = fmt::format("Effects/{}.json", name);
        std::string error;
        std::optional<std::string> text =
            _world.resources() != nullptr ? _world.resources()->Read(resource, &error) : std::nullopt;
        std::optional<engine::ParticleEffect> effect =
            text ? engine::ReadParticleEffect(*text, &error) : std::nullopt;
        if (!effect) engine::Log::Warning("The effect {} cannot be read: {}", resource, error);
        return effect;
    }

    engine::World& _world;
    std::map<std::string, std::optional<engine::ParticleEffect>, std::less<>> _effects;
    std::unique_ptr<engine::Texture> _ringTexture;
    engine::Sprite _ring;
};

/// A particle system of the content effect on the object; nothing when the effect is missing.
void AddParticles(engine::GameObject& object, std::string_view effect) {
    EffectArt& art = EffectArt::Of(object.world());
    const engine::ParticleEffect* particles = art.Particles(effect);
    if (particles == nullptr) return;
    const engine::Sprite* sprite = particles->sprite.empty() || particles->sprite == "soft_disc"
                                       ? nullptr
                                       : art.Sprite(particles->sprite);
    auto& system = object.AddBehaviour<engine::ParticleSystem>(particles->settings, sprite);
    if (particles->additive) {
        if (const engine::Graphics* graphics = art.graphics())
            system.material = &graphics->additiveMaterial();
    }
}

void BuildText(engine::GameObject& root) {
    EffectArt& art = EffectArt::Of(root.world());
    // What a fight floats, drawn into the atlas before any of it is shown.
    if (engine::Font* font = art.Font()) {
        font->Measure(FLOATING_CHARACTERS);
        GlobalContext& global = Contexts::sharedInstance().global();
        if (global.hasLocalization() && global.localization()->value) {
            for (std::string_view key : EffectRequests::FLOATING_WORDS)
                if (LibString word = global.localization()->value->GetString(key)) font->Measure(*word);
        }
    }
    auto& effect = root.AddBehaviour<EffectText>();
    engine::GameObject& label = root.CreateChild("Text");
    effect.text = &label.AddBehaviour<engine::TextRenderer>(art.Font(), "", TEXT_EM);
    effect.text->sortingOrder = TEXT_ORDER;
    engine::GameObject& shadow = label.CreateChild("Shadow");
    shadow.transform().localPosition(SHADOW_OFFSET);
    effect.shadow = &shadow.AddBehaviour<engine::TextRenderer>(art.Font(), "", TEXT_EM, TEXT_SHADOW);
    effect.shadow->sortingOrder = TEXT_ORDER - 1;
}

/// The ring on a child of its own, lying on the floor in the distortion layer.
EffectDistorsionHit& AddRing(engine::GameObject& root) {
    auto& effect = root.AddBehaviour<EffectDistorsionHit>();
    engine::GameObject& ring = root.CreateChild("Ring");
    effect.sprite =
        &ring.AddBehaviour<engine::SpriteRenderer>(EffectArt::Of(root.world()).Ring(), glm::vec2(1.0f));
    effect.sprite->layer = DISTORTION_LAYER;
    return effect;
}

void BuildEnemyDeath(engine::GameObject& root) {
    EffectDistorsionHit& ring = AddRing(root);
    ring.time = DEATH_RING_TIME;
    ring.toScale = DEATH_RING_SCALE;
    ring.fromAlpha = DEATH_RING_ALPHA;
    AddParticles(root.CreateChild("Wisps"), ENEMY_DEATH_EFFECT);
}

void BuildLobbed(engine::GameObject& root, std::string_view trail) {
    auto& effect = root.AddBehaviour<EffectBulletMove>();
    effect.startHeight = GLOB_START_HEIGHT;
    effect.maxHeight = GLOB_MAX_HEIGHT;
    engine::GameObject& glob = root.CreateChild("Bullet");
    effect.bullet = &glob.transform();
    engine::GameObject& ball = glob.CreateChild("Ball");
    ball.transform().localScale(engine::Vec3(GLOB_SIZE));
    ball.AddBehaviour<engine::MeshRenderer>(engine::Primitive::Sphere, GLOB_COLOR);
    glob.AddBehaviour<engine::BlobShadow>(GLOB_SIZE * 1.4f, GLOB_SHADOW);
    AddParticles(glob, trail);
}

// Every list of sounds played by name.
constexpr std::array<std::span<const std::string_view>, 2> SOUND_LISTS{SOUNDS, DEEP_SOUNDS};

}  // namespace

void RegisterEffects(engine::Templates& templates) {
    templates.Register(std::string(TEXT), BuildText);
    templates.Register(std::string(DISTORTION_HIT), [](engine::GameObject& root) { AddRing(root); });
    templates.Register(std::string(ENEMY_DEATH), BuildEnemyDeath);
    for (const ParticleTemplate& particles : PARTICLES) {
        templates.Register(std::string(particles.name),
                           [effect = particles.effect](engine::GameObject& root) {
                               AddParticles(root, effect);
                               root.AddBehaviour<ParticleEffectEnd>();
                           });
    }
    for (std::string_view lobbed : LOBBED)
        templates.Register(std::string(lobbed),
                           [lobbed](engine::GameObject& root) { BuildLobbed(root, lobbed); });
    for (std::span<const std::string_view> sounds : SOUND_LISTS)
        for (std::string_view sound : sounds) templates.Register(std::string(sound), BuildSoundTemplate);
}

void CatalogueEffects(PrefabsAsset& catalogue) {
    for (std::string_view name : {TEXT, DISTORTION_HIT, ENEMY_DEATH})
        catalogue.effectsPrefab.emplace_back(name);
    for (const ParticleTemplate& particles : PARTICLES) catalogue.effectsPrefab.emplace_back(particles.name);
    for (std::string_view lobbed : LOBBED) catalogue.effectsPrefab.emplace_back(lobbed);
    for (std::span<const std::string_view> sounds : SOUND_LISTS)
        for (std::string_view sound : sounds) catalogue.soundsPrefab.emplace_back(sound);
}

}  // namespace EffectTemplates
