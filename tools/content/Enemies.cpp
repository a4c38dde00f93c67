// Enemies with their behaviours, and the bullets they fire.
#include "content/Parameters.h"
#include "content/Records.h"
#include "library/LibraryData.h"

#include <fmt/format.h>

namespace content {
namespace {

using enum ParamKind;

// Both are doubles so that they can stand as the fallback of a Choice beside plain numeric
// fallbacks, such as the 0 of `phase`.
constexpr auto PLAYER = static_cast<double>(AttackTargetType::PLAYER);
constexpr auto SINGLE = static_cast<double>(AttackType::SINGLE);

// What each behaviour's positions mean to the game, by name.
const std::vector<ParamLayout>& BehaviourLayouts() {
    // Built once, on the first call, and kept until the program ends, so pointers to its entries
    // stay valid. The indices of each layout run from 0 without a gap. A key is only the
    // designer's word for a position, while its index decides which number the game reads. ATTACK
    // has fallbacks from index 4 to its end, so a plain attack need only give windup, pause,
    // volleys and bullet.
    static const std::vector<ParamLayout> layouts = {
        {"MOVE_TO_PLAYER_PATH", {{.key = "duration", .index = 0}}},
        {"MOVE_TO_PLAYER_DIRECTLY", {}},
        {"DELAY", {{.key = "duration", .index = 0}}},
        {"ATTACK",
         {{.key = "windup", .index = 0},
          {.key = "pause", .index = 1},
          {.key = "volleys", .index = 2, .kind = Count},
          {.key = "bullet", .index = 3, .kind = Ref, .entryKind = "bullet"},
          {.key = "aim", .index = 4, .kind = Choice, .type = &Enums::ATTACK_TARGET_TYPE, .fallback = PLAYER},
          {.key = "phase", .index = 5, .fallback = 0},
          {.key = "pattern", .index = 6, .kind = Choice, .type = &Enums::ATTACK_TYPE, .fallback = SINGLE},
          {.key = "spread", .index = 7, .fallback = 0},
          {.key = "count", .index = 8, .kind = Count, .fallback = 1},
          {.key = "scatter", .index = 9, .fallback = 0},
          {.key = "turnSpeed", .index = 10, .fallback = 0}}},
        {"RUN_BOUNCE",
         {{.key = "windup", .index = 0},
          {.key = "speed", .index = 1},
          {.key = "bounces", .index = 2, .kind = Count},
          {.key = "duration", .index = 3}}},
        {"TELEPORT",
         {{.key = "vanish", .index = 0},
          {.key = "appear", .index = 1},
          {.key = "duration", .index = 2},
          {.key = "distance", .index = 3}}},
        {"MOVE_TO_RANDOM_PATH", {{.key = "radius", .index = 0}, {.key = "duration", .index = 1}}},
        {"SELF_DESTRUCTION", {{.key = "delay", .index = 0}}},
        {"JUMP", {{.key = "windup", .index = 0}, {.key = "speed", .index = 1}}},
        {"SPAWN",
         {{.key = "enemy", .index = 0, .kind = Ref, .entryKind = "enemy"},
          {.key = "count", .index = 1, .kind = Count},
          {.key = "distance", .index = 2},
          {.key = "delay", .index = 3}}},
    };
    return layouts;
}

// The same kind of table for the conditions. HEALTH and PLAYER_DISTANCE share a shape: a
// comparison at 0, then the number to compare with at 1.
const std::vector<ParamLayout>& GuardLayouts() {
    static const std::vector<ParamLayout> layouts = {
        {"ALWAYS", {}},
        {"PLAYER_COLLISION", {}},
        {"HEALTH",
         {{.key = "compare", .index = 0, .kind = Choice, .type = &Enums::CMP_TYPE},
          {.key = "ratio", .index = 1}}},
        {"PLAYER_DISTANCE",
         {{.key = "compare", .index = 0, .kind = Choice, .type = &Enums::CMP_TYPE},
          {.key = "distance", .index = 1}}},
        {"PLAYER_LOOK", {{.key = "radius", .index = 0}}},
    };
    return layouts;
}

// Reads one condition table. The type picks the layout, and the layout decides which further keys
// are known.
Json Guard(Fields& fields) {
    Json out = Json::object();
    fields.CopyBool("inverse", out);
    const ParamLayout* layout = LayOutByType(fields, Enums::ENEMY_LOGIC_CONDITION_TYPE, GuardLayouts(), out);
    // Done comes last because it refuses whatever has not been read by then. The layout gives it a
    // hint of what the chosen type takes.
    fields.Done(Takes(layout));
    return out;
}

// The game checks a behaviour's condition on every frame it runs, so a condition on a teleport
// could end it between the vanish and the reappearance and leave the enemy gone and untouchable
// until that teleport runs again. Only the plain ALWAYS can never do that.
bool MayGuardTeleport(const Json& guard) {
    // The type alone is not enough: ALWAYS with `inverse = true` never holds, so it is turned down
    // too. A condition without `inverse` counts as not inverted.
    return guard.value("type", 0) == static_cast<int>(EnemyLogicConditionType::ALWAYS) &&
           !guard.value("inverse", false);
}

// Turns one element of an enemy's `behaviours` into JSON: its type and parameters by layout, then
// the optional sound and condition.
Json Behaviour(Fields& fields) {
    Json out = Json::object();
    // Must run before the teleport check below, which reads the type back from `out`.
    const ParamLayout* layout = LayOutByType(fields, Enums::ENEMY_LOGIC_TYPE, BehaviourLayouts(), out);
    fields.CopyAsset("sound", "sound", out);
    if (const toml::table* condition = fields.Table("condition")) {
        // The condition gets a Fields of its own, so its keys are ticked off apart from the
        // behaviour's, and its mistakes carry the longer name ending in "condition".
        Fields guard(fields.context(), *condition, fields.what() + " condition");
        out["condition"] = Guard(guard);
        // A behaviour left without a type reads as -1 here, not as whichever member is numbered 0.
        if (out.value("type", -1) == static_cast<int>(EnemyLogicType::TELEPORT) &&
            !MayGuardTeleport(out["condition"]))
            fields.Error(*fields.table().get("condition"),
                         "a TELEPORT takes no condition but ALWAYS: a condition that stops holding while the "
                         "enemy is away would end the teleport before it reappears");
    }
    fields.Done(Takes(layout));
    return out;
}

}  // namespace

namespace Records {

// Appends one enemy to the library. Mistakes go to the diagnostics and do not stop the reading, so
// one run can report several of them.
void Enemy(Context& context, const Entry& entry, Json& library) {
    Fields fields(context, *entry.table, Describe(entry));
    // Only ticks the key off, or Done would call it unknown. The number itself comes from the
    // entry, as the name does.
    fields.Take("id");
    Json out{{"id", entry.id}, {"name", entry.name}};
    fields.CopyEnum("type", Enums::ENEMY_TYPE, out);
    fields.CopyFlags("group", Enums::ENEMY_GROUP, out);
    fields.CopyAsset("prefab", "model", out);
    fields.CopyAsset("deathSound", "sound", out);
    // These take whole numbers as well: `health = 3` is stored as 3.0.
    for (std::string_view key : {"size", "health", "attack", "speed"}) fields.CopyFloat(key, out);
    fields.CopyBool("bounceable", out);
    fields.CopyInt("fixedHeartDrop", out);
    // Written by hand because the member is not named like the key, which CopyEnum would require.
    if (auto order = fields.Enum("order", Enums::ENEMY_LOGIC_UPDATE_TYPE)) out["logicUpdateType"] = *order;
    Json logics = Json::array();
    const toml::array* behaviours = fields.Array("behaviours");
    // Without a `behaviours` key the pointer is null and the loop never starts, which leaves
    // `logics` an empty array.
    for (std::size_t i = 0; behaviours && i < behaviours->size(); ++i) {
        const toml::table* table = behaviours->get(i)->as_table();
        if (!table) {
            // Skips only this element, so that the behaviours after it are still checked.
            fields.Error(*behaviours->get(i), "each behaviour is a table ([[enemy.NAME.behaviours]])");
            continue;
        }
        // Counted from 1 by place in the file, skipped elements included: the element at i = 1 is
        // always "behaviour 2".
        Fields behaviour(context, *table, fmt::format("{} behaviour {}", fields.what(), i + 1));
        logics.push_back(Behaviour(behaviour));
    }
    out["logics"] = std::move(logics);
    fields.Done();
    // The first push turns a missing "enemies" member into an array, so nobody has to create it
    // beforehand.
    library["enemies"].push_back(std::move(out));
}

// Appends one bullet to the library, in the same way as Enemy. The one dependency between its keys
// is that `effectType` decides whether the `effect` table must be there.
void Bullet(Context& context, const Entry& entry, Json& library) {
    Fields fields(context, *entry.table, Describe(entry));
    fields.Take("id");
    Json out{{"id", entry.id}, {"name", entry.name}};
    fields.CopyAsset("prefab", "view", out);
    fields.CopyAsset("visualEffect", "effect", out);
    fields.CopyVector("prefabScale", true, out);
    fields.CopyEnum("moveType", Enums::BULLET_MOVE_TYPE, out);
    for (std::string_view key : {"attack", "speed", "activateDelay", "activeTime", "homingSpeed"})
        fields.CopyFloat(key, out);
    for (std::string_view key : {"playerHoming", "destroyOnCollision"}) fields.CopyBool(key, out);
    fields.CopyInt("bounce", out);
    // Kept in a variable because the next step needs it. An effect type other than 0 makes the
    // `effect` table required. An absent or refused type counts as 0, so a misspelt type does not
    // also bring a complaint about a missing table.
    std::optional<int> effect = fields.Enum("effectType", Enums::BULLET_EFFECT_TYPE);
    if (effect) out["effectType"] = *effect;
    // A status effect's numbers by name: how long, how often and how hard it hurts.
    if (const toml::table* numbers = fields.Table("effect", effect.value_or(0) != 0)) {
        Fields parameters(context, *numbers, fields.what() + " effect");
        // All effect types share this one layout, so it is given in place and not looked up by
        // type.
        LayOut(parameters,
               {"effect",
                {{.key = "duration", .index = 0},
                 {.key = "interval", .index = 1},
                 {.key = "damage", .index = 2}}},
               out);
        // The nested table has its own ticked keys and needs its own Done; the one at the end
        // covers only the bullet's keys.
        parameters.Done();
        if (out.contains("parameters")) {
            out["effectParameters"] = std::move(out["parameters"]);
            out.erase("parameters");
        }
    }
    fields.Done();
    library["bullets"].push_back(std::move(out));
}

}  // namespace Records
}  // namespace content
