// The hero's and the enemies' templates. The hero is one template; every enemy's is made from its
// record, its model and the model's clips, so content adds an enemy without code: the record's
// `prefab` names a model of the resource folder, and "Views/Enemies/" + that name is its template.

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "ecs/Contexts.h"
#include "engine/core/Resources.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Graphics.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/ParticleEffectFile.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "library/EnemyRecords.h"
#include "library/ItemRecords.h"
#include "library/LibraryData.h"
#include "presentation/views/BattleTemplates.h"
#include "presentation/views/Enemy.h"
#include "presentation/views/HealthBar.h"
#include "presentation/views/Player.h"
#include "presentation/views/TemplateParts.h"

namespace BattleTemplates {

namespace {

using engine::AnimatorController;
using engine::AnimatorState;
using engine::AnimatorTransition;
using engine::ConditionMode;
using engine::GameObject;
using engine::ParameterType;

constexpr const char* HERO_MODEL = "Hero";
constexpr const char* HERO_HAND = "weapon";   // the hero's part that holds the weapon models
constexpr const char* MODEL_CHILD = "Model";  // the view's child that turns: the actor's model

/// A round enemy body is this share of its record's size across, in radius.
constexpr float ENEMY_RADIUS_PER_SIZE = 0.4f;
/// How far above a model's top its bar floats, and how big the bar is (world units).
constexpr float BAR_CLEARANCE = 0.35f;
constexpr engine::Vec2 HERO_BAR{1.0f, 0.13f};
constexpr engine::Vec2 ENEMY_BAR{0.9f, 0.11f};
constexpr float BAR_BORDER = 0.035f;  // the dark frame around the fill
constexpr engine::Color BAR_BACK{0.09f, 0.07f, 0.12f, 1.0f};
constexpr float BAR_NUMBER_SIZE = 0.34f;  // an enemy's health over its bar, world units
constexpr float BAR_NUMBER_RISE = 0.22f;  // above the bar
constexpr engine::Color HERO_FILL{0.36f, 0.86f, 0.33f, 1.0f};
constexpr engine::Color ENEMY_FILL{0.93f, 0.24f, 0.22f, 1.0f};
constexpr float FADE_BETWEEN_STATES = 0.1f;  // seconds of cross-fade between most clips

// The hero's animator: its parameters, by the names the Player view is given.
namespace Hero {
constexpr const char* RUN = "Run";
constexpr const char* RUN_LEFT = "RunLeft";
constexpr const char* RUN_RIGHT = "RunRight";
constexpr const char* RUN_BACK = "RunBack";
constexpr const char* STOP = "Stop";
constexpr const char* ATTACK = "Attack";
constexpr const char* DEATH = "Death";
constexpr const char* REVIVE = "Revive";
constexpr const char* IDLE_INV = "IdleInv";
constexpr const char* IDLE_INV_DEEP = "IdleInvDeep";
/// The throw hands back to the move states this far through, so a run resumes at once after it.
constexpr float THROW_RELEASE = 0.7f;
}  // namespace Hero

// An enemy's animator parameters, the same for every enemy.
namespace Foe {
constexpr const char* RUN = "Run";
constexpr const char* PREPARE = "Prepare";
constexpr const char* ATTACK = "Attack";
constexpr const char* DEATH = "Death";
}  // namespace Foe

AnimatorState State(const char* name, const engine::ModelClips& clips) {
    return {.name = name, .clip = clips.Find(name), .speed = 1.0f};
}

AnimatorTransition On(std::string from, std::string to, const char* parameter,
                      float fade = FADE_BETWEEN_STATES, ConditionMode mode = ConditionMode::If) {
    return {.from = std::move(from),
            .to = std::move(to),
            .conditions = {{parameter, mode, 0.0f}},
            .exitTime = -1.0f,
            .duration = fade};
}

AnimatorTransition AtEnd(std::string from, std::string to, float exitTime = 1.0f) {
    return {.from = std::move(from),
            .to = std::move(to),
            .conditions = {},
            .exitTime = exitTime,
            .duration = FADE_BETWEEN_STATES};
}

/// The hero's state machine over his clips: five move states, the throw, death and revive, and
/// the equipment screen's pose with its flourish.
AnimatorController HeroController(const engine::ModelClips& clips) {
    AnimatorController c;
    for (const char* trigger : {Hero::RUN, Hero::RUN_LEFT, Hero::RUN_RIGHT, Hero::RUN_BACK, Hero::STOP,
                                Hero::ATTACK, Hero::DEATH, Hero::REVIVE, Hero::IDLE_INV_DEEP})
        c.parameters.push_back({trigger, ParameterType::Trigger, 0.0f});
    c.parameters.push_back({Hero::IDLE_INV, ParameterType::Bool, 0.0f});
    c.parameters.push_back({std::string(Player::ATTACK_SPEED), ParameterType::Float, 1.0f});

    const std::pair<const char*, const char*> moves[] = {{"idle", Hero::STOP},
                                                         {"run", Hero::RUN},
                                                         {"run_left", Hero::RUN_LEFT},
                                                         {"run_right", Hero::RUN_RIGHT},
                                                         {"run_back", Hero::RUN_BACK}};
    for (auto [state, trigger] : moves) c.states.push_back(State(state, clips));
    c.states.push_back(State("throw", clips));
    for (const char* state : {"death", "revive", "idle_inv", "idle_inv_deep"})
        c.states.push_back(State(state, clips));
    c.defaultState = "idle";

    auto& t = c.transitions;
    t.push_back(On("", "death", Hero::DEATH, 0.05f));
    t.push_back(On("death", "revive", Hero::REVIVE, 0.0f));
    t.push_back(AtEnd("revive", "idle"));
    for (auto [from, unused] : moves) t.push_back(On(from, "throw", Hero::ATTACK, 0.05f));
    t.push_back(On("idle_inv", "throw", Hero::ATTACK, 0.05f));
    for (auto [from, fromTrigger] : moves)
        for (auto [to, trigger] : moves)
            if (from != to) t.push_back(On(from, to, trigger));
    // After the release the throw gives way to whichever move came last; with none, to standing.
    for (auto [to, trigger] : moves) {
        AnimatorTransition back = On("throw", to, trigger);
        back.exitTime = Hero::THROW_RELEASE;
        t.push_back(back);
    }
    t.push_back(AtEnd("throw", "idle"));
    t.push_back(On("idle", "idle_inv", Hero::IDLE_INV, 0.2f));
    t.push_back(On("idle_inv", "idle_inv_deep", Hero::IDLE_INV_DEEP, 0.15f));
    t.push_back(AtEnd("idle_inv_deep", "idle_inv"));
    t.push_back(AtEnd("throw", "idle"));
    return c;
}

/// Every enemy's state machine: walking and winding up follow their bools, the attack and death
/// their triggers; a clip the model lacks leaves that state holding the pose.
AnimatorController EnemyController(const engine::ModelClips& clips) {
    AnimatorController c;
    c.parameters = {{Foe::RUN, ParameterType::Bool, 0.0f},
                    {Foe::PREPARE, ParameterType::Bool, 0.0f},
                    {Foe::ATTACK, ParameterType::Trigger, 0.0f},
                    {Foe::DEATH, ParameterType::Trigger, 0.0f}};
    for (const char* state : {"idle", "run", "windup", "attack", "death"})
        c.states.push_back(State(state, clips));
    c.defaultState = "idle";
    auto& t = c.transitions;
    t.push_back(On("", "death", Foe::DEATH, 0.05f));
    for (const char* from : {"idle", "run", "windup"}) t.push_back(On(from, "attack", Foe::ATTACK, 0.05f));
    for (const char* from : {"idle", "run"}) t.push_back(On(from, "windup", Foe::PREPARE));
    t.push_back(On("windup", "idle", Foe::PREPARE, FADE_BETWEEN_STATES, ConditionMode::IfNot));
    t.push_back(On("idle", "run", Foe::RUN));
    t.push_back(On("run", "idle", Foe::RUN, FADE_BETWEEN_STATES, ConditionMode::IfNot));
    t.push_back(AtEnd("attack", "idle"));
    return c;
}

const LibraryData* Library() {
    GlobalContext& global = Contexts::sharedInstance().global();
    return global.hasLibrary() ? global.library()->library.get() : nullptr;
}

/// The highest point of a model at rest (the most negative z), for the bar above it.
float ModelTop(const engine::Model& model) {
    float top = 0.0f;
    auto walk = [&](auto& self, const std::vector<engine::ModelPart>& parts,
                    const glm::mat4& parent) -> void {
        for (const engine::ModelPart& part : parts) {
            const glm::mat4 placed =
                glm::scale(glm::translate(parent, part.position) * glm::toMat4(part.rotation), part.scale);
            for (const engine::MeshVertex& vertex : part.mesh.vertices)
                top = std::min(top, (placed * glm::vec4(vertex.position, 1.0f)).z);
            self(self, part.parts, placed);
        }
    };
    walk(walk, model.parts, glm::mat4(1.0f));
    return top;
}

HealthBar& AddHealthBar(GameObject& root, float height, engine::Vec2 size, engine::Color fill, bool number) {
    GameObject& bar = root.CreateChild("HealthBar");
    bar.transform().localPosition({0.0f, 0.0f, height});
    GameObject& back = bar.CreateChild("Background");
    auto& background =
        back.AddBehaviour<engine::SpriteRenderer>(nullptr, size + engine::Vec2(2.0f * BAR_BORDER), BAR_BACK);
    GameObject& front = bar.CreateChild("Progress");
    auto& progress = front.AddBehaviour<engine::SpriteRenderer>(nullptr, size, fill);
    // Unseen until a link shows it: the equipment screen's hero has no bar.
    for (engine::SpriteRenderer* part : {&background, &progress}) {
        part->faceCamera = true;
        part->color.a = 0.0f;
    }
    progress.sortingOrder = background.sortingOrder + 1;
    HealthBar& view = bar.AddBehaviour<HealthBar>();
    view.background = &background;
    view.progress = &progress;
    if (number) {
        GameObject& label = bar.CreateChild("Number");
        label.transform().localPosition({0.0f, 0.0f, -BAR_NUMBER_RISE});
        view.healthText = &label.AddBehaviour<engine::TextRenderer>(nullptr, std::string(), BAR_NUMBER_SIZE);
        view.healthText->color.a = 0.0f;
        view.healthText->sortingOrder = progress.sortingOrder + 1;
    }
    return view;
}

/// The marks' particle effects, read once a world: every actor made in a fight wears them.
class MarkEffects final : public engine::WorldModule {
public:
    explicit MarkEffects(engine::World& world) : _world(world) {}

    /// None when the content has no such effect.
    const engine::ParticleEffect* Find(const std::string& name) {
        auto found = _effects.find(name);
        if (found == _effects.end()) {
            std::optional<engine::ParticleEffect> effect;
            if (const engine::Resources* resources = _world.resources()) {
                if (auto text = resources->Read(fmt::format("Effects/{}.json", name)))
                    effect = engine::ReadParticleEffect(*text);
            }
            found = _effects.emplace(name, std::move(effect)).first;
        }
        return found->second ? &*found->second : nullptr;
    }

private:
    engine::World& _world;
    std::map<std::string, std::optional<engine::ParticleEffect>> _effects;
};

/// A status mark: a particle effect of content/effects and, when there is one, a model with a
/// looping "idle" clip (the frost ring, the orbiting shields), scaled to the actor.
GameObject* AddMark(GameObject& root, const char* name, float scale, float height) {
    GameObject& mark = root.CreateChild(name);
    mark.transform().localPosition({0.0f, 0.0f, height * scale});
    mark.transform().localScale(engine::Vec3(scale));
    engine::World& world = root.world();
    engine::ModelLibrary& models = engine::ModelLibrary::Of(world);
    if (models.Has(name) && models.Build(name, mark)) {
        const AnimatorController& spin = models.Controller(name, "Mark", [](const engine::ModelClips& clips) {
            AnimatorController c;
            c.states.push_back(State("idle", clips));
            return c;
        });
        mark.AddBehaviour<engine::Animator>(spin);
    }
    if (const engine::ParticleEffect* found = world.Module<MarkEffects>().Find(name)) {
        engine::ParticleEffect effect = *found;
        effect.settings.loop = true;
        auto& particles = mark.AddBehaviour<engine::ParticleSystem>(effect.settings);
        if (effect.additive)
            if (engine::Graphics* graphics = world.Module<engine::RenderWorld>().graphics())
                particles.material = &graphics->additiveMaterial();
    }
    mark.SetActive(false);
    return &mark;
}

/// Flames and bubbles rise from the middle of the body; the ice and the shields are placed by
/// their models.
constexpr float MARK_BODY_HEIGHT = -0.45f;  // for an actor one unit across

StatusMarks AddMarks(GameObject& root, float scale, bool shield) {
    return {.fire = AddMark(root, "StatusFire", scale, MARK_BODY_HEIGHT),
            .poison = AddMark(root, "StatusPoison", scale, MARK_BODY_HEIGHT),
            .frost = AddMark(root, "StatusFrost", scale, 0.0f),
            .shield = shield ? AddMark(root, "StatusShield", scale, 0.0f) : nullptr};
}

/// What the hero and every enemy are made of: a dynamic body, the model that turns (with its
/// animator) and the bar just above the model's top.
struct Actor {
    engine::Rigidbody& body;
    GameObject& model;
    engine::Animator& animator;
    HealthBar& bar;
};

Actor AddActor(GameObject& root, std::string_view modelName, std::string_view recipeName,
               const engine::ModelLibrary::ControllerRecipe& recipe, engine::Vec2 barSize, engine::Color fill,
               float heightWithoutModel, bool number) {
    auto& body = root.AddBehaviour<engine::Rigidbody>(engine::BodyKind::Dynamic);
    engine::ModelLibrary& models = engine::ModelLibrary::Of(root.world());
    GameObject& model = root.CreateChild(MODEL_CHILD);
    models.Build(modelName, model);
    auto& animator = model.AddBehaviour<engine::Animator>(models.Controller(modelName, recipeName, recipe));
    const engine::Model* found = models.Find(modelName);
    HealthBar& bar = AddHealthBar(root, (found ? ModelTop(*found) : heightWithoutModel) - BAR_CLEARANCE,
                                  barSize, fill, number);
    return {body, model, animator, bar};
}

/// Every library weapon whose model exists, in the hero's hand and hidden until SetWeapon.
std::vector<WeaponObject> AddWeapons(GameObject& model) {
    std::vector<WeaponObject> weapons;
    GameObject* hand = model.FindDescendant(HERO_HAND);
    if (!hand || !Library()) return weapons;
    engine::ModelLibrary& models = engine::ModelLibrary::Of(model.world());
    for (const LibWeapon& weapon : LibEntries(Library()->weapons)) {
        if (!weapon.prefab || !models.Has(*weapon.prefab)) continue;
        GameObject& held = hand->CreateChild(*weapon.prefab);
        models.Build(*weapon.prefab, held);
        held.SetActive(false);
        weapons.push_back({weapon.id, &held});
    }
    return weapons;
}

void PlayerTemplate(GameObject& root) {
    const Actor actor = AddActor(root, HERO_MODEL, "Hero", HeroController, HERO_BAR, HERO_FILL, 0.0f, false);
    actor.animator.SpeedBy("throw", Player::ATTACK_SPEED);
    auto& collider = root.AddBehaviour<engine::CircleCollider>(
        engine::CircleSettings{.radius = HERO_RADIUS, .layer = "Player"});

    Player& view = root.AddBehaviour<Player>();
    view.body = &actor.model.transform();
    view.healthBar = &actor.bar;
    view.rigidBody = &actor.body;
    view.animator = &actor.animator;
    view.idleInvTrigger = Hero::IDLE_INV;
    view.idleInvDeepTrigger = Hero::IDLE_INV_DEEP;
    view.runTrigger = Hero::RUN;
    view.runLeftTrigger = Hero::RUN_LEFT;
    view.runRightTrigger = Hero::RUN_RIGHT;
    view.runBackTrigger = Hero::RUN_BACK;
    view.stopTrigger = Hero::STOP;
    view.attackTrigger = Hero::ATTACK;
    view.deathTrigger = Hero::DEATH;
    view.reviveTrigger = Hero::REVIVE;
    view.weapons = AddWeapons(actor.model);
    view.marks = AddMarks(root, 1.0f, true);
    view.circleCollider = &collider;
}

/// The first record that names this model: its size and whether it flies shape the body.
const LibEnemy* RecordOf(std::string_view model) {
    const LibraryData* library = Library();
    if (!library) return nullptr;
    for (const LibEnemy& enemy : LibEntries(library->enemies))
        if (enemy.prefab && *enemy.prefab == model) return &enemy;
    return nullptr;
}

void EnemyTemplate(GameObject& root, std::string_view modelName) {
    const LibEnemy* record = RecordOf(modelName);
    const float size = record && record->size > 0.0f ? record->size : 1.0f;
    const bool flying =
        record && (static_cast<int>(record->group) & static_cast<int>(EnemyGroup::FLYING)) != 0;
    const float radius = size * ENEMY_RADIUS_PER_SIZE;

    const Actor actor = AddActor(root, modelName, "Enemy", EnemyController,
                                 ENEMY_BAR * std::max(1.0f, size * 0.8f), ENEMY_FILL, -size, true);
    auto& bodyCollider = root.AddBehaviour<engine::CircleCollider>(
        engine::CircleSettings{.radius = radius, .layer = flying ? "EnemyFlying" : "EnemyWalking"});
    auto& hitBox = root.AddBehaviour<engine::CircleCollider>(
        engine::CircleSettings{.radius = radius + HIT_BOX_MARGIN, .layer = "Enemy", .sensor = true});

    Enemy& view = root.AddBehaviour<Enemy>();
    view.body = &actor.model.transform();
    view.animator = &actor.animator;
    view.rigidBody = &actor.body;
    view.healthBar = &actor.bar;
    view.runTrigger = Foe::RUN;
    view.prepareTrigger = Foe::PREPARE;
    view.attackTrigger = Foe::ATTACK;
    view.deathTrigger = Foe::DEATH;
    view.enemyCollider = &hitBox;
    view.bodyCollider = &bodyCollider;
    view.marks = AddMarks(root, size, false);
}

}  // namespace

std::string EnemyTemplateName(const LibEnemy& enemy) {
    return std::string(ENEMIES) + enemy.prefab.value_or("");
}

void RegisterActors(engine::Templates& templates) {
    templates.Register(std::string(PLAYER), PlayerTemplate);
    templates.RegisterFamily(std::string(ENEMIES), EnemyTemplate);
}

}  // namespace BattleTemplates
