// The templates of what moves through the room or marks it: bullets, drops and characters from
// their looks (content/views/), thrown weapons from their models, the aim marker and the tutorial
// marks; and the bare templates, bodies without looks.
#include <string>

#include "engine/core/Log.h"
#include "engine/motion/TrackPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "presentation/views/BattleTemplates.h"
#include "presentation/views/FloorArt.h"
#include "presentation/views/Level.h"
#include "presentation/views/TemplateParts.h"
#include "presentation/views/ThingViews.h"
#include "presentation/views/ViewLooks.h"
#include "services/IconCatalogues.h"

#include <fmt/format.h>

namespace BattleTemplates {

namespace {

constexpr std::string_view AIM_MODEL = "AimMark";
constexpr std::string_view TUTORIAL_MODEL = "TutorialMark";
constexpr std::string_view IDLE = "idle";  // a character's clip, played round while it stands
constexpr float DROP_ICON_SIZE = 0.55f;
constexpr engine::Vec3 DROP_ICON_AT{0, 0, -0.95f};
constexpr engine::Color AIM_GLOW{1.0f, 0.25f, 0.2f, 0.55f};
constexpr float AIM_GLOW_SIZE = 1.6f;
// The marks of the hero's upgrades on a thrown weapon: warm, icy and sickly light round it.
constexpr engine::Color FIRE_GLOW{1.0f, 0.45f, 0.1f, 0.9f};
constexpr engine::Color FROST_GLOW{0.45f, 0.8f, 1.0f, 0.9f};
constexpr engine::Color POISON_GLOW{0.5f, 1.0f, 0.25f, 0.9f};
constexpr float WEAPON_MARK_SIZE = 1.3f;
constexpr engine::Color WEAPON_TRAIL{1.0f, 0.96f, 0.85f, 0.7f};
constexpr float WEAPON_TRAIL_WIDTH = 0.32f;
constexpr float WEAPON_TRAIL_TIME = 0.14f;

// The trail belongs to `object`; callers hand its address to their view, which clears it on every
// Link.
engine::TrailRenderer& Trail(engine::GameObject& object, engine::Color color, float width, float time) {
    auto& trail = object.AddBehaviour<engine::TrailRenderer>();
    trail.startColor = color;
    // Only the alpha runs out along the trail. With the end in the same red, green and blue, the
    // tail fades without shifting towards another colour.
    trail.endColor = engine::Color(color.r, color.g, color.b, 0.0f);
    trail.startWidth = width;
    trail.time = time;
    return trail;
}

/// A dynamic body placed from its transform, with its one round collider.
engine::CircleCollider& RoundBody(engine::GameObject& root, float radius, const char* layer, bool sensor) {
    root.AddBehaviour<engine::Rigidbody>(engine::BodyKind::Dynamic);
    return root.AddBehaviour<engine::CircleCollider>(
        engine::CircleSettings{.radius = radius, .layer = layer, .sensor = sensor});
}

/// A child holding a model; the child is made even when the library lacks the model (logged).
engine::GameObject& ModelChild(engine::GameObject& root, const char* name, std::string_view model) {
    engine::GameObject& child = root.CreateChild(name);
    engine::ModelLibrary::Of(root.world()).Build(model, child);
    return child;
}

// The root carries the collider, the view and the trail, while the shot and its warning are
// separate children, so that Bullet::OnActive can swap one for the other without touching the
// root.
void BulletThing(engine::GameObject& root, const ThingLook& look) {
    auto& collider = RoundBody(root, BULLET_RADIUS, "Bullet", true);
    auto& bullet = root.AddBehaviour<Bullet>();
    bullet.bulletCollider = &collider;
    engine::GameObject& shown = ModelChild(root, "Shot", look.model);
    // The glow sits on the shot's own object, not on the root, so it goes out together with the
    // shot while the bullet is inactive.
    if (look.glow) shown.AddBehaviour<Glow>(look.glow->color, look.glow->size);
    bullet.activateObjects.push_back(&shown);
    if (!look.warning.empty()) bullet.deactivateObjects.push_back(&ModelChild(root, "Warning", look.warning));
    if (look.trail)
        bullet.trailRenderer = &Trail(root, look.trail->color, look.trail->width, look.trail->time);
}

// Both kinds of drop share the collider, model, glow and trail; `item` picks the view class and
// adds the icon child. The shared fields are filled through the base pointer `drop`, so each
// branch must set it before they are written.
void DropThing(engine::GameObject& root, const ThingLook& look, bool item) {
    auto& collider = RoundBody(root, PICKUP_RADIUS, "Trigger", true);
    Drop* drop = nullptr;
    if (item) {
        auto& dropItem = root.AddBehaviour<DropItem>();
        engine::GameObject& icon = root.CreateChild("Icon");
        icon.transform().localPosition(DROP_ICON_AT);
        dropItem.icon = &icon.AddBehaviour<engine::SpriteRenderer>(nullptr, engine::Vec2(DROP_ICON_SIZE));
        dropItem.icon->faceCamera = true;
        // There is no sprite yet. DropItem::Link looks it up from the entity and enables the
        // renderer only if it finds one.
        dropItem.icon->enabled(false);
        dropItem.icons = &IconCatalogues::Of(root.world()).itemIcons;
        drop = &dropItem;
    } else {
        drop = &root.AddBehaviour<Drop>();
    }
    drop->dropCollider = &collider;
    ModelChild(root, "Body", look.model);
    if (look.glow) root.AddBehaviour<Glow>(look.glow->color, look.glow->size);
    if (look.trail)
        drop->trailRenderer = &Trail(root, look.trail->color, look.trail->width, look.trail->time);
}

void NpcThing(engine::GameObject& root, const ThingLook& look) {
    auto& collider = RoundBody(root, PICKUP_RADIUS, "Trigger", true);
    auto& npc = root.AddBehaviour<Npc>();
    npc.npcCollider = &collider;
    // The model's blob shadow lies on the floor below its body whatever the body's height, and
    // grows and shrinks with it; the shadow's own object carries the light under it.
    engine::GameObject& body = ModelChild(root, "Body", look.model);
    npc.body = &body.transform();
    engine::GameObject& shadow = root.CreateChild("Shadow");
    if (look.glow) shadow.AddBehaviour<Glow>(look.glow->color, look.glow->size);
    npc.shadow = &shadow.transform();
    // A model without an idle clip gets no TrackPlayer and simply stands still. The clip belongs
    // to the library and is passed on as a pointer.
    if (const engine::Clip* idle = engine::ModelLibrary::Of(root.world()).Clips(look.model).Find(IDLE))
        body.AddBehaviour<engine::TrackPlayer>(std::vector<const engine::Clip*>{idle}).Play(0, IDLE, true);
}

// The builders run later, at each spawn, and capture a pointer to the look instead of a copy. The
// look must therefore stay at the same address for as long as its template can be spawned. A kind
// not listed here registers nothing.
void RegisterLook(engine::Templates& templates, const ThingLook& look) {
    const ThingLook* kept = &look;
    if (look.kind == "bullet")
        templates.Register(look.name, [kept](engine::GameObject& root) { BulletThing(root, *kept); });
    else if (look.kind == "drop" || look.kind == "item_drop")
        templates.Register(look.name, [kept](engine::GameObject& root) {
            DropThing(root, *kept, kept->kind == "item_drop");
        });
    else if (look.kind == "npc")
        templates.Register(look.name, [kept](engine::GameObject& root) { NpcThing(root, *kept); });
}

// The body that the simulation flies is on the root; the model, marks and trail hang on a child,
// so Weapon::OnHeight can lift what is drawn without moving the collider.
void WeaponThing(engine::GameObject& root, std::string_view model) {
    auto& rigidBody = root.AddBehaviour<engine::Rigidbody>(engine::BodyKind::Dynamic);
    root.AddBehaviour<engine::CircleCollider>(
        engine::CircleSettings{.radius = WEAPON_RADIUS, .layer = "Weapon"});
    auto& weapon = root.AddBehaviour<Weapon>();
    weapon.rigidBody = &rigidBody;
    engine::GameObject& body = ModelChild(root, "Body", model);
    weapon.body = &body.transform();
    // Marks are children of the body, so they rise with it. They start off, and
    // Weapon::OnEffectViewState turns on those whose bits are set, so all three must exist even
    // for a weapon that never shows one.
    auto mark = [&](const char* name, engine::Color color) {
        engine::GameObject& object = body.CreateChild(name);
        object.AddBehaviour<Glow>(color, WEAPON_MARK_SIZE).onFloor = false;
        object.SetActive(false);
        return &object;
    };
    weapon.fire = mark("Fire", FIRE_GLOW);
    weapon.frost = mark("Frost", FROST_GLOW);
    weapon.poison = mark("Poison", POISON_GLOW);
    // Put on the body and not on the root, so the streak is drawn at the weapon's height instead
    // of along the floor.
    weapon.trailRenderers.push_back(&Trail(body, WEAPON_TRAIL, WEAPON_TRAIL_WIDTH, WEAPON_TRAIL_TIME));
}

// The model is built into the root itself, with no child between, so the position, rotation and
// scale that View applies to the root act on the model directly. There is no collider or rigid
// body here.
void AimMarker(engine::GameObject& root) {
    root.AddBehaviour<Aim>();
    engine::ModelLibrary::Of(root.world()).Build(AIM_MODEL, root);
    root.AddBehaviour<Glow>(AIM_GLOW, AIM_GLOW_SIZE);
}

// The number becomes the end of the model's name: 2 builds "TutorialMark2".
void TutorialMark(engine::GameObject& root, int number) {
    root.AddBehaviour<TutorialView>();
    engine::ModelLibrary::Of(root.world()).Build(fmt::format("{}{}", TUTORIAL_MODEL, number), root);
}

}  // namespace

// The prefix must be the one RegisterThings gives to RegisterFamily, since that is how a name made
// here reaches WeaponThing.
std::string WeaponTemplate(std::string_view prefab) {
    return std::string(WEAPONS) + std::string(prefab);
}

std::string TutorialTemplate(int number) {
    // Valid numbers run from 0 to TUTORIAL_MARKS - 1. Others, such as -1 or TUTORIAL_MARKS itself,
    // get the bare TUTORIAL_MARK, which RegisterThings registers as a Plain view whether or not
    // there are resources.
    if (number < 0 || number >= TUTORIAL_MARKS) return std::string(TUTORIAL_MARK);
    return fmt::format("{}{}", TUTORIAL_MARK, number);
}

// The copy stays a child of the shelf under `holder`, so the returned Level is borrowed and must
// not outlive it. Each call makes another shelf and copy; the caller must handle null, which comes
// back when the template cannot be instantiated.
Level* LoadLevelPrefab(engine::GameObject& holder, std::string_view dungeonPrefab) {
    engine::GameObject& shelf = holder.CreateChild("LevelPrefab");
    // Must come before Instantiate: the copy is then born under an inactive parent and serves as a
    // source of data without showing up in the room.
    shelf.SetActive(false);
    engine::GameObject* copy = holder.world().templates().Instantiate(LevelTemplate(dungeonPrefab), shelf);
    if (copy == nullptr) return nullptr;
    return copy->Get<Level>();
}

void RegisterThings(engine::Templates& templates) {
    // Of the bare templates with a body, the weapon alone is solid (sensor false), so its touches
    // are reported as contacts with a point and a normal. Bullets, drops and characters are
    // sensors and report overlaps.
    templates.Register(std::string(WEAPON),
                       [](engine::GameObject& root) { Round(root, WEAPON_RADIUS, "Weapon", false); });
    templates.Register(std::string(BULLET),
                       [](engine::GameObject& root) { Round(root, BULLET_RADIUS, "Bullet", true); });
    templates.Register(std::string(TUTORIAL_MARK), Plain);
    templates.Register(std::string(DROP),
                       [](engine::GameObject& root) { Round(root, PICKUP_RADIUS, "Trigger", true); });
    templates.Register(std::string(NPC),
                       [](engine::GameObject& root) { Round(root, PICKUP_RADIUS, "Trigger", true); });
    templates.RegisterFamily(std::string(WEAPONS), WeaponThing);
    // Without resources there are no models to build, so the aim becomes a Plain view and the
    // numbered tutorial marks are left out.
    const bool looks = templates.world().resources() != nullptr;
    templates.Register(std::string(AIM), looks ? AimMarker : Plain);
    // The number is captured by value, so each template keeps its own after the loop has moved on.
    // TutorialTemplate makes the name here as it does for callers, which keeps the two in step.
    for (int number = 0; number < TUTORIAL_MARKS && looks; ++number)
        templates.Register(TutorialTemplate(number),
                           [number](engine::GameObject& root) { TutorialMark(root, number); });
    for (const ThingLook& look : LookLibrary::Of(templates.world()).looks().things)
        RegisterLook(templates, look);
}

}  // namespace BattleTemplates
