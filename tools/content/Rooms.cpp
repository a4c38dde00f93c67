// Rooms (their maps and legends) and the dungeons that string them into floors.
#include "content/Rooms.h"

#include "content/Records.h"
#include "content/Source.h"
#include "library/LibraryData.h"

#include <fmt/format.h>

#include <functional>

namespace content {
namespace {

// Cell contents as the game numbers them.
constexpr int Of(ContentType type) {
    return static_cast<int>(type);
}
constexpr int NONE = Of(ContentType::NONE), PLAYER = Of(ContentType::PLAYER), WALL = Of(ContentType::WALL),
              WATER = Of(ContentType::WATER), ENEMY = Of(ContentType::ENEMY),
              TUTORIAL = Of(ContentType::TUTORIAL), DOOR = Of(ContentType::DOOR),
              TRAP = Of(ContentType::TRAP), NPC = Of(ContentType::NPC);

// Writes only what differs from empty ground: ground becomes {}, a wall just its contentType, and
// an enemy with id 7 its contentType and contentId 7. `flying` is left out, as it only serves the
// check in RefuseUnreachable.
Json CellJson(const Cell& cell) {
    Json out = Json::object();
    if (cell.contentType != NONE) out["contentType"] = cell.contentType;
    if (cell.contentType == ENEMY || cell.contentType == NPC || cell.contentType == TUTORIAL)
        out["contentId"] = cell.contentId;
    return out;
}

// Whether an enemy's `group` has FLYING (one name or a list of names).
bool Flies(const Entry& enemy) {
    // Reads the enemy's raw table, not its finished record, so it works whatever order the kinds
    // are read in. A missing group, or a value that is not a string, counts as not flying.
    const toml::node* group = enemy.table->get("group");
    if (!group) return false;
    if (const toml::array* names = group->as_array()) {
        for (const toml::node& name : *names)
            if (name.value<std::string_view>() == "FLYING") return true;
        return false;
    }
    return group->value<std::string_view>() == "FLYING";
}

// The cells reached from `start` through cells that `passable` lets through, side to side.
std::vector<std::vector<bool>> Reach(const std::vector<std::vector<Cell>>& grid, std::pair<int, int> start,
                                     bool (*passable)(const Cell&)) {
    // The grid is indexed [column][row], so its outer size is the width; front() needs at least
    // one column.
    const int width = static_cast<int>(grid.size()), height = static_cast<int>(grid.front().size());
    std::vector<std::vector<bool>> reached(width, std::vector<bool>(height, false));
    std::vector<std::pair<int, int>> open{start};
    // The start counts as reached without being tested by `passable`. Cells are marked when they
    // are put on the stack, not when they are taken off, so none is stacked twice and the loop
    // ends.
    reached[start.first][start.second] = true;
    while (!open.empty()) {
        auto [x, y] = open.back();
        open.pop_back();
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            int nx = x + dx, ny = y + dy;
            // The bounds come first: the later tests index with nx and ny, which may be -1 or one
            // past the edge.
            if (nx < 0 || ny < 0 || nx >= width || ny >= height || reached[nx][ny] || !passable(grid[nx][ny]))
                continue;
            reached[nx][ny] = true;
            open.emplace_back(nx, ny);
        }
    }
    return reached;
}

// Refuses a door, enemy or character that the hero cannot get to from his start: the door he must
// walk through, and whatever must die or be spoken to before it opens.
bool RefuseUnreachable(const std::vector<std::vector<Cell>>& grid, const std::vector<MapRow>& rows,
                       const std::function<void(int, const std::string&)>& refuse) {
    // BuildGrid calls this only for a grid with exactly one hero, so the scan finds him and the
    // corner is just a starting value.
    std::pair<int, int> start{0, 0};
    for (std::size_t x = 0; x < grid.size(); ++x)
        for (std::size_t y = 0; y < grid[x].size(); ++y)
            if (grid[x][y].contentType == PLAYER) start = {static_cast<int>(x), static_cast<int>(y)};
    // Two fills from the same start: walkers stop at walls and water, flyers at walls only. Doors,
    // traps, enemies and characters block neither, so an enemy in a corridor does not cut off what
    // lies behind it.
    auto walked = Reach(
        grid, start, [](const Cell& cell) { return cell.contentType != WALL && cell.contentType != WATER; });
    auto flown = Reach(grid, start, [](const Cell& cell) { return cell.contentType != WALL; });
    bool valid = true;
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < grid.size(); ++x) {
            const Cell& cell = grid[x][y];
            bool reached = cell.flying ? flown[x][y] : walked[x][y];
            if (reached) continue;
            // Ground, walls, water, traps and tutorial marks may lie out of reach; they get no
            // name here and are passed over below.
            const char* thing = cell.contentType == DOOR    ? "the door"
                                : cell.contentType == ENEMY ? (cell.flying ? "a flying enemy" : "an enemy")
                                : cell.contentType == NPC   ? "a character"
                                                            : nullptr;
            if (!thing) continue;
            refuse(rows[y].line,
                   fmt::format("{} ('{}' in column {}) cannot be reached from the hero's start: {}", thing,
                               rows[y].text[x], x + 1,
                               cell.flying ? "walls shut it in" : "walls or water shut it off"));
            valid = false;
        }
    return valid;
}

// A legend: each key one character, each value naming what the character places.
void ReadLegend(Context& context, const toml::table& table, const std::string& what,
                std::map<char, Symbol>& legend) {
    // A bad entry is reported and skipped, so the others are still read. An entry replaces one
    // already in `legend` with the same symbol, which is how Room lets a room's own legend
    // override the file's.
    for (auto&& [key, value] : table) {
        Location where = Where(key);
        // The size is in bytes, so a letter such as 'é' (two bytes in UTF-8) is refused too:
        // BuildGrid takes a row byte by byte. A blank could not work as a symbol, since SplitRows
        // strips blanks from both ends of a row.
        if (key.str().size() != 1 || key.str()[0] == ' ') {
            context.diagnostics.Error(
                where, fmt::format("{}: legend symbol '{}' must be one character", what, key.str()));
            continue;
        }
        char symbol = key.str()[0];
        // BuildGrid looks at the fixed symbols first, so a redefinition would have no effect; it
        // is refused instead.
        if (FixedSymbols().contains(symbol)) {
            context.diagnostics.Error(
                where, fmt::format("{}: '{}' is a fixed map symbol and cannot be redefined", what, symbol));
            continue;
        }
        const toml::table* meaning = value.as_table();
        if (!meaning || meaning->size() != 1) {
            context.diagnostics.Error(where, fmt::format("{}: legend '{}' must be {{ enemy = \"...\" }}, "
                                                         "{{ npc = \"...\" }} or {{ tutorial = N }}",
                                                         what, symbol));
            continue;
        }
        Fields fields(context, *meaning, fmt::format("{} legend '{}'", what, symbol));
        Cell cell;
        if (fields.Has("enemy")) {
            const toml::node* name = meaning->get("enemy");
            // fields.Ref gives only the id, but Flies needs the enemy's entry, so the name is
            // looked up in the catalogue as well. `enemy` stays null for an unknown name or one
            // that is not a string, and the cell then counts as not flying.
            const Entry* enemy = name && name->is_string()
                                     ? context.catalogue.Find("enemy", name->as_string()->get())
                                     : nullptr;
            cell = {ENEMY, fields.Ref("enemy", "enemy").value_or(0), enemy && Flies(*enemy)};
        } else if (fields.Has("npc"))
            cell = {NPC, fields.Ref("npc", "npc").value_or(0)};
        else if (fields.Has("tutorial"))
            cell = {TUTORIAL, fields.Int("tutorial").value_or(0)};
        fields.Done();
        // Stored even when the name could not be resolved (the id is then 0), so BuildGrid does
        // not also report the symbol as unknown wherever the map uses it.
        legend[symbol] = {cell, where};
    }
}

// The rows of a multi-line map string and the line of each. TOML drops the line break right
// after the opening quotes, so the first row is on the next line unless it shares the quotes'.
std::vector<MapRow> SplitRows(const toml::node& node) {
    const std::string& text = node.as_string()->get();
    int breaks = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    int span = static_cast<int>(node.source().end.line - node.source().begin.line);
    int line = static_cast<int>(node.source().begin.line) + std::max(0, span - breaks);
    std::vector<MapRow> rows;
    std::size_t start = 0;
    // With `<=`, an empty string or a text that ends in a line break gives a last empty row, which
    // the trimming at the end removes. Without a final break the loop ends because start passes
    // the size.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string row = text.substr(start, end - start);
        // Indentation and trailing blanks are layout, not cells.
        std::size_t first = row.find_first_not_of(" \t\r");
        std::size_t last = row.find_last_not_of(" \t\r");
        rows.push_back(
            {first == std::string::npos ? std::string() : row.substr(first, last - first + 1), line});
        // Blank rows are counted too, so the line numbers stay right after leading blank rows are
        // removed.
        ++line;
        start = end + 1;
    }
    while (!rows.empty() && rows.back().text.empty()) rows.pop_back();
    while (!rows.empty() && rows.front().text.empty()) rows.erase(rows.begin());
    return rows;
}

}  // namespace

const std::map<char, Symbol>& FixedSymbols() {
    static const std::map<char, Symbol> symbols = {
        {'.', {{NONE, 0}, {}}},  {'@', {{PLAYER, 0}, {}}}, {'#', {{WALL, 0}, {}}},
        {'~', {{WATER, 0}, {}}}, {'^', {{TRAP, 0}, {}}},   {'D', {{DOOR, 0}, {}}},
    };
    return symbols;
}

std::optional<std::vector<std::vector<Cell>>> BuildGrid(const std::vector<MapRow>& rows,
                                                        const std::map<char, Symbol>& legend,
                                                        const std::string& file, const std::string& what,
                                                        Diagnostics& diagnostics) {
    bool valid = true;
    auto refuse = [&](int line, const std::string& reason) {
        diagnostics.Error({file, line}, fmt::format("{}: {}", what, reason));
        valid = false;
    };
    if (rows.empty()) {
        refuse(0, "the map is empty");
        // Has to return at once, unlike the other mistakes: the code below reads rows.front().
        return std::nullopt;
    }
    const std::size_t width = rows.front().text.size();
    const std::size_t height = rows.size();
    std::vector<std::vector<Cell>> grid(width, std::vector<Cell>(height));
    int heroes = 0;
    int doors = 0;
    int firstHeroRow = 0;
    for (std::size_t y = 0; y < height; ++y) {
        const MapRow& row = rows[y];
        if (row.text.size() != width) {
            refuse(row.line, fmt::format("row {} is {} cells wide, the first row {}; a map is a rectangle",
                                         y + 1, row.text.size(), width));
            continue;
        }
        for (std::size_t x = 0; x < width; ++x) {
            char symbol = row.text[x];
            auto fixed = FixedSymbols().find(symbol);
            auto defined = legend.find(symbol);
            if (fixed == FixedSymbols().end() && defined == legend.end()) {
                refuse(row.line, fmt::format("'{}' in column {} is neither a map symbol nor in the legend",
                                             symbol, x + 1));
                continue;
            }
            const Cell& cell = (fixed != FixedSymbols().end() ? fixed->second : defined->second).cell;
            grid[x][y] = cell;
            if (cell.contentType == PLAYER && ++heroes == 1)
                firstHeroRow = static_cast<int>(y) + 1;
            else if (cell.contentType == PLAYER)
                refuse(row.line,
                       fmt::format("another hero start '@' in column {}; a map has exactly one (the first is "
                                   "in row {})",
                                   x + 1, firstHeroRow));
            if (cell.contentType == DOOR && ++doors > 1)
                refuse(row.line, fmt::format("another door 'D' in column {}; a map has exactly one", x + 1));
            if (cell.contentType == DOOR) {
                // Columns and rows count from 0 here and from 1 in the messages: in a map 7 cells
                // wide the door must be at x = 3, reported as column 4.
                if (y != 0 || x != width / 2)
                    refuse(row.line,
                           fmt::format("the door is in column {} of row {}; it belongs in the middle of the "
                                       "top row (column {})",
                                       x + 1, y + 1, width / 2 + 1));
            }
        }
    }
    // An even width has no middle column: at 6 cells, width / 2 is 3, which leaves three cells to
    // the left and two to the right.
    if (width % 2 == 0)
        refuse(rows.front().line,
               fmt::format("the map is {} cells wide; rooms are of odd width so that the door has a middle",
                           width));
    if (heroes == 0) refuse(rows.front().line, "the map has no hero start '@'; it needs exactly one");
    if (doors == 0)
        refuse(rows.front().line, "the map has no door 'D'; it needs one in the middle of the top row");
    // The reachability check runs only on a grid without mistakes so far, because it relies on
    // rows of equal width and on a hero; it reports through the same `refuse`.
    if (!valid || !RefuseUnreachable(grid, rows, refuse)) return std::nullopt;
    return grid;
}

namespace Records {

// Appends a record even when the map is refused; the record then lacks `size` and `blocks`, and
// the mistake is in the diagnostics.
void Room(Context& context, const Entry& entry, Json& library) {
    Fields fields(context, *entry.table, Describe(entry));
    fields.Take("id");
    Json out{{"id", entry.id}, {"name", entry.name}};
    std::map<char, Symbol> legend;
    if (const toml::table* shared = entry.file ? (*entry.file)["legend"].as_table() : nullptr) {
        // The shared legend is read once per file and kept in the context, so its mistakes are not
        // reported again for each room of that file.
        auto [known, added] = context.legends.try_emplace(entry.file);
        if (added) ReadLegend(context, *shared, "legend", known->second);
        // A copy, so that the room's own symbols do not leak into the other rooms of the file. If
        // the file defines s as a slime and the room defines s as a bat, only this room gets bats.
        legend = known->second;
    }
    if (const toml::table* own = fields.Table("legend")) ReadLegend(context, *own, fields.what(), legend);
    fields.CopyFloat("expCoef", out);
    const toml::node* map = fields.Take("map", true);
    if (map && !map->is_string())
        fields.Error(*map, "`map` must be a string (write it between \"\"\" lines)");
    if (map && map->is_string()) {
        std::vector<MapRow> rows = SplitRows(*map);
        if (auto grid = BuildGrid(rows, legend, Where(*map).file, fields.what(), context.diagnostics)) {
            // The grid is [column][row], so its outer size is x and its inner size y. A map 7 wide
            // and 9 high gives 7 arrays of 9 cells, and a hero in column 4 of the bottom row is at
            // blocks[3][8].
            out["size"] = {{"x", grid->size()}, {"y", grid->front().size()}};
            Json blocks = Json::array();
            for (const auto& column : *grid) {
                Json cells = Json::array();
                for (const Cell& cell : column) cells.push_back(CellJson(cell));
                blocks.push_back(std::move(cells));
            }
            out["blocks"] = std::move(blocks);
        }
    }
    fields.Done();
    library["rooms"].push_back(std::move(out));
}

namespace {

Json Floor(Fields& fields) {
    Json out = Json::object();
    fields.CopyRef("tutorialRoom", "room", out, "tutorialRoomId");
    Json pool = Json::array();
    const toml::array* rooms = fields.Array("rooms", true);
    // A room that cannot be resolved is left out of the pool and the loop goes on; a missing array
    // means no rounds at all.
    for (std::size_t i = 0; rooms && i < rooms->size(); ++i)
        if (auto id = Value::Ref(fields.context(), *rooms->get(i), "room", fields.what() + ": `rooms`"))
            pool.push_back({{"roomId", *id}, {"weight", 1}});  // the game draws a floor's rooms evenly
    if (rooms && rooms->empty())
        fields.Error(*fields.table().get("rooms"), "a floor needs at least one room");
    out["rooms"] = std::move(pool);
    fields.CopyInt("fixedHeartDrop", out);
    if (auto gold = fields.Number("gold")) out["dAmpN"] = *gold;
    fields.CopyFloat("healthCoef", out);
    fields.CopyFloat("attackCoef", out);
    fields.Done();
    return out;
}

// A loot table: item weights by name, and the rolls of every floor (a list, or one roll
// description whose numbers may be formulas of `floor`, counted from 0).
Json LootGroup(Fields& fields, int floorCount) {
    Json out = Json::object();
    fields.CopyString("name", out);
    Json weights = Json::array();
    if (const toml::table* items = fields.Table("items", true)) {
        for (auto&& [name, weight] : *items) {
            std::string what = fmt::format("{}: item '{}'", fields.what(), name.str());
            const Entry* item = fields.context().catalogue.Find("item", name.str());
            if (!item) {
                fields.context().diagnostics.Error(
                    Where(name), fmt::format("{}: there is no item named '{}'", fields.what(), name.str()));
                continue;
            }
            if (auto value = Value::Int(fields.context(), weight, what))
                weights.push_back({{"itemId", item->id}, {"weight", *value}});
        }
    }
    out["itemWeights"] = std::move(weights);
    Json floors = Json::array();
    const toml::node* rolls = fields.Take("floors", true);
    if (const toml::array* list = rolls ? rolls->as_array() : nullptr) {
        // A wrong length is reported, but the rolls are still read so that their own mistakes show
        // up too.
        if (static_cast<int>(list->size()) != floorCount)
            fields.Error(*rolls, fmt::format("`floors` has {} entries; the dungeon has {} floors",
                                             list->size(), floorCount));
        for (const toml::node& roll : *list) {
            const toml::table* table = roll.as_table();
            if (!table) {
                fields.Error(roll, "each floor's roll is { count = N, chance = P }");
                continue;
            }
            Fields one(fields.context(), *table, fields.what() + " floor");
            Json entry = Json::object();
            one.CopyInt("count", entry);
            one.CopyFloat("chance", entry);
            one.Done();
            floors.push_back(std::move(entry));
        }
    } else if (const toml::table* table = rolls ? rolls->as_table() : nullptr) {
        Fields every(fields.context(), *table, fields.what() + " floors");
        const toml::node* count = every.Take("count");
        const toml::node* chance = every.Take("chance", true);
        // Floors count from 0, so a dungeon of three floors asks for the values at 0, 1 and 2.
        // Counts are rounded to whole numbers, chances are not.
        auto counts = count ? NumberTable(every, *count, "floor", 0, floorCount - 1, true) : std::nullopt;
        auto chances = chance ? NumberTable(every, *chance, "floor", 0, floorCount - 1, false) : std::nullopt;
        every.Done();
        // `chance` is required: without its table no floor is written. `count` is optional and is
        // then left out of the entry. With three floors, a count of 2 and chances of 0.2, 0.3 and
        // 0.4, there are three entries, each with count 2 and its own chance.
        for (int i = 0; chances && i < floorCount; ++i) {
            Json entry{{"chance", (*chances)[i]}};
            if (counts) entry["count"] = static_cast<int>((*counts)[i]);
            floors.push_back(std::move(entry));
        }
    } else if (rolls) {
        fields.Error(*rolls,
                     "`floors` is a list of rolls or one roll { count = ..., chance = ... } for every floor");
    }
    out["floors"] = std::move(floors);
    fields.Done();
    return out;
}

}  // namespace

void Dungeon(Context& context, const Entry& entry, Json& library) {
    Fields fields(context, *entry.table, Describe(entry));
    fields.Take("id");
    Json out{{"id", entry.id}, {"name", entry.name}};
    fields.CopyAsset("prefab", "view", out);
    for (std::string_view key : {"startAttackCoef", "startHealthCoef", "attackFloorCoef", "healthFloorCoef"})
        fields.CopyFloat(key, out);
    fields.CopyInt("roomExp", out);
    fields.CopyText("title", out);
    fields.CopySprite("image", out);
    Json floors = Json::array();
    const toml::array* list = fields.Array("floors", true);
    for (std::size_t i = 0; list && i < list->size(); ++i) {
        const toml::table* table = list->get(i)->as_table();
        if (!table) {
            fields.Error(*list->get(i), "each floor is a table ([[dungeon.NAME.floors]])");
            continue;
        }
        Fields floor(context, *table, fmt::format("{} floor {}", fields.what(), i + 1));
        floors.push_back(Floor(floor));
    }
    if (list && list->empty()) fields.Error("a dungeon needs at least one floor");
    // The floors must be read before the loot: LootGroup needs their number to check its lists and
    // to run its formulas. Only entries that were tables count.
    int floorCount = static_cast<int>(floors.size());
    out["floors"] = std::move(floors);
    Json groups = Json::array();
    const toml::array* loot = fields.Array("loot");
    for (std::size_t i = 0; loot && i < loot->size(); ++i) {
        const toml::table* table = loot->get(i)->as_table();
        if (!table) {
            fields.Error(*loot->get(i), "each loot table is a table ([[dungeon.NAME.loot]])");
            continue;
        }
        Fields group(context, *table, fmt::format("{} loot {}", fields.what(), i + 1));
        groups.push_back(LootGroup(group, floorCount));
    }
    out["lootGroups"] = std::move(groups);
    fields.Done();
    library["dungeons"].push_back(std::move(out));
}

}  // namespace Records
}  // namespace content
